#pragma once

#include "Engine/Core/Object.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

// Small values kept in one file across runs. Changes stay in memory and are saved together: a few seconds after the
// first, when the application pauses, and when the store is destroyed.
class KeyValueStore : public Object {
public:
    // A file that cannot be understood is set aside, and the store starts empty.
    explicit KeyValueStore(std::filesystem::path file);
    ~KeyValueStore() override;

    // The fallback stands for a key that is unset or holds something else.
    bool GetBool(std::string_view key, bool fallback = false) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetBool(std::string_view key, bool value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    bool Has(std::string_view key) const { return m_Values.contains(key); }
    std::vector<std::string> Keys() const;
    // False if there was no such key.
    bool Delete(std::string_view key);
    void DeleteAll();

    // Writes the changes now. A failure is logged and gives false; the changes are kept for the next try.
    bool Save();

private:
    void Load();
    void MarkChanged();

    std::filesystem::path m_File;
    std::map<std::string, std::string, std::less<>> m_Values;
    std::optional<double> m_SaveAt; // set while there are unsaved changes
};

// The application's own store, in the persistent folder.
KeyValueStore& Preferences();

} // namespace Vantor
