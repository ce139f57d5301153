/*
 * Loads the built-in texts from the settings and picks one by number and device language. Lookups
 * read the list held by VantorSettingsUtils, not the object at hand.
 */
#include "Main.Runtime/Settings/LocalLanguageSettings.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Device.h"
#include "Main.Runtime/Settings/VantorSettingsUtils.h"

#include <algorithm>

namespace Vantor {

void LocalLanguageItem::Load(const Fields& fields)
{
    fields.Read("Id", Id);
    fields.Read("Chinese", Chinese);
    fields.Read("English", English);
    fields.Read("ChineseTraditional", ChineseTraditional);
}

void LanguageData::Load(const Fields& fields)
{
    fields.Read("Items", Items);
}

void LocalLanguageSettings::Load(const Fields& fields)
{
    fields.Read("Data", Data);
}

std::string LocalLanguageSettings::GetLocalLanguage(int id)
{
    const std::vector<LocalLanguageItem>& items = VantorSettingsUtils::LocalLanguageSettings().Data.Items;
    // A linear search; with a duplicate number the first entry wins.
    const auto item = std::ranges::find(items, id, &LocalLanguageItem::Id);
    if (item == items.end()) {
        Log::Error("no find language id: {}", id);
        // An unknown number still yields a visible text, such as NotFind:99 for 99.
        return fmt::format("NotFind:{}", id);
    }
    // A language chosen in the settings has replaced the device's at the start.
    if (Device().language == "ChineseTraditional" && !item->ChineseTraditional.empty()) {
        return item->ChineseTraditional;
    }
    // ChineseTraditional with an empty translation lands here too and gets the Chinese text, while
    // French, for instance, gets English.
    return Device().language.starts_with("Chinese") ? item->Chinese : item->English;
}

} // namespace Vantor
