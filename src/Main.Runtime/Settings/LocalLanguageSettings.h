#pragma once

#include <string>
#include <vector>

namespace Vantor {

class Fields;

// The numbers of the built-in texts.
namespace BuiltInText {
constexpr int kDialogTitle = 1;
constexpr int kDialogConfirm = 2;
constexpr int kStoreButton = 4;
constexpr int kStoreTitle = 5;
constexpr int kStoreMessage = 6;
constexpr int kCannotLoad = 7;
constexpr int kFileNotFound = 8;
constexpr int kConfigDownloadFailed = 9;
constexpr int kLoginFailed = 10;
constexpr int kNoAccount = 11;
constexpr int kLoadingConfig = 12;
} // namespace BuiltInText

struct LocalLanguageItem {
    void Load(const Fields& fields);

    int Id = 0;
    std::string Chinese;
    std::string English;
    // Converted from Chinese when the content is built.
    std::string ChineseTraditional;
};

struct LanguageData {
    void Load(const Fields& fields);

    std::vector<LocalLanguageItem> Items;
};

// The few texts that exist before any dictionary is loaded.
struct LocalLanguageSettings {
    void Load(const Fields& fields);

    // In the device's language if it is English or Chinese, else in English.
    static std::string GetLocalLanguage(int id);

    LanguageData Data;
};

} // namespace Vantor
