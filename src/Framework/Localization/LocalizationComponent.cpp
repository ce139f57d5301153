/*
 * Looks up texts by key, filled from dictionaries that load as JSON assets. A finished load adds
 * its texts, refreshes the labels and then fires an event; a failed one only fires its event.
 * Labels reach the same lookup through a resolver set at creation.
 */
#include "Framework/Localization/LocalizationComponent.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Device.h"
#include "Engine/UI/Label.h"
#include "Framework/Event/EventComponent.h"
#include "Framework/Resource/ResourceComponent.h"

namespace Vantor {
namespace {

// A JSON object of texts by key.
struct Dictionary final : Asset {
    static std::shared_ptr<const Dictionary> Load(const std::string& path)
    {
        auto dictionary = std::make_shared<Dictionary>();
        ReadJsonAsset(path, dictionary->texts);
        return dictionary;
    }

    std::map<std::string, std::string> texts;
};

} // namespace

Language LocalizationComponent::SystemLanguage()
{
    // A device language that matches no name of the enum gives Unspecified.
    return ParseEnum<Language>(Device().language).value_or(Language::Unspecified);
}

void LocalizationComponent::ReadData(const std::string& dictionaryAssetName, UserData userData)
{
    const auto onLoaded = [this](const std::string& name, const auto& dictionary, float, const UserData& data) {
        for (const auto& [key, text] : dictionary->texts) {
            AddRawString(key, text);
        }
        // After all texts are in and before the event, so labels do not resolve their keys against
        // a half-filled table.
        Label::RefreshKeys();
        Components::Get<EventComponent>().Fire(LoadDictionarySuccessEventArgs::Create(name, data));
    };
    const auto onFailed = [](const std::string& name, auto, const std::string& message, const UserData& data) {
        Components::Get<EventComponent>().Fire(LoadDictionaryFailureEventArgs::Create(name, message, data));
    };
    Components::Get<ResourceComponent>().LoadAsset<Dictionary>(this, dictionaryAssetName, {onLoaded, onFailed}, 0,
                                                               std::move(userData));
}

// A missing key is reported through keyMissed and returned as its own text, so the gap shows on
// screen instead of an empty label.
std::string LocalizationComponent::GetString(std::string_view key) const
{
    if (const auto found = m_Texts.find(key); found != m_Texts.end()) {
        return found->second;
    }
    keyMissed(key);
    return std::string(key);
}

void LocalizationComponent::OnCreate()
{
    FrameworkComponent::OnCreate();
    m_Language = SystemLanguage();
    // Holds a Ref, not a bare pointer: once the component is gone, labels get the key back.
    Label::SetKeyResolver([texts = Ref(this)](const std::string& key) { return texts ? texts->GetString(key) : key; });
}

// Text whose placeholders do not fit the arguments is logged and returned unfilled. For a missing
// key, the key itself serves as the format.
std::string LocalizationComponent::Fill(std::string_view key, std::span<const FormatArgument> arguments) const
{
    const std::string text = GetString(key);
    try {
        return FormatList(text, arguments);
    } catch (const FormatError& error) {
        Log::Error("The text \"{}\" cannot be filled in: {}", key, error.what());
        return text;
    }
}

} // namespace Vantor
