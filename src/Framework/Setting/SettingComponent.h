#pragma once

#include "Engine/Storage/KeyValueStore.h"
#include "Framework/Base/FrameworkComponent.h"

namespace Vantor {

// The player's settings, kept across runs. Changes are saved in batches, on pause and on quit, so a setting may be
// written as often as it changes.
class SettingComponent final : public FrameworkComponent {
public:
    bool GetBool(std::string_view key, bool fallback = false) const { return m_Store->GetBool(key, fallback); }
    int GetInt(std::string_view key, int fallback = 0) const { return m_Store->GetInt(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return m_Store->GetFloat(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const
    {
        return m_Store->GetString(key, fallback);
    }

    void SetBool(std::string_view key, bool value) { m_Store->SetBool(key, value); }
    void SetInt(std::string_view key, int value) { m_Store->SetInt(key, value); }
    void SetFloat(std::string_view key, float value) { m_Store->SetFloat(key, value); }
    void SetString(std::string_view key, std::string value) { m_Store->SetString(key, std::move(value)); }

    bool HasSetting(std::string_view key) const { return m_Store->Has(key); }
    bool RemoveSetting(std::string_view key) { return m_Store->Delete(key); }
    void RemoveAllSettings() { m_Store->DeleteAll(); }

    // Writes at once. A failure is logged and gives false.
    bool Save() { return m_Store->Save(); }

private:
    void OnCreate() override;

    std::unique_ptr<KeyValueStore> m_Store;
};

} // namespace Vantor
