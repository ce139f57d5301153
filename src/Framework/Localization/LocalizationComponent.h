#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Core/UserData.h"
#include "Engine/Text/Format.h"
#include "Framework/Base/FrameworkComponent.h"
#include "Framework/Event/GameEvent.h"
#include "Framework/Localization/Language.h"

#include <map>

namespace Vantor {

struct LoadDictionarySuccessEventArgs : ClearedGameEvent<LoadDictionarySuccessEventArgs> {
    std::string DictionaryAssetName;
    Vantor::UserData UserData;
};

struct LoadDictionaryFailureEventArgs : ClearedGameEvent<LoadDictionaryFailureEventArgs> {
    std::string DictionaryAssetName;
    std::string ErrorMessage;
    Vantor::UserData UserData;
};

// The texts of the chosen language, by key.
class LocalizationComponent final : public FrameworkComponent {
public:
    // At first the device's. Choosing another changes no text until its dictionary is read.
    Language GetLanguage() const { return m_Language; }
    void SetLanguage(Language language) { m_Language = language; }
    static Language SystemLanguage();

    // Loads a dictionary in the background, adds its texts over those of the same keys, and queues one of the events.
    void ReadData(const std::string& dictionaryAssetName, UserData userData = {});

    // A key without a text gives the key itself.
    std::string GetString(std::string_view key) const;

    // The text with "{0}", "{1}" and so on filled in. A text that does not suit the arguments is logged and given as
    // it is.
    template <typename First, typename... Others>
    std::string GetString(std::string_view key, const First& first, const Others&... others) const
    {
        return Fill(key, std::array{FormatArgument(first), FormatArgument(others)...});
    }

    bool HasRawString(std::string_view key) const { return m_Texts.contains(key); }
    void AddRawString(const std::string& key, std::string text) { m_Texts[key] = std::move(text); }
    void RemoveAllRawStrings() { m_Texts.clear(); }

    // Raised with every key that is asked for in vain, so that a test run can fail over it.
    Signal<std::string_view> keyMissed;

private:
    void OnCreate() override;
    std::string Fill(std::string_view key, std::span<const FormatArgument> arguments) const;

    Language m_Language = Language::Unspecified;
    std::map<std::string, std::string, std::less<>> m_Texts;
};

} // namespace Vantor
