#pragma once

#include "HotfixBusiness/LanguageKey.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {

// The text of a key, with "{0}", "{1}" and so on filled in: Localize(LanguageKey::Show_Text_10104, count).
template <typename... Arguments>
std::string Localize(std::string_view key, const Arguments&... arguments)
{
    return GameEntry::Localization().GetString(key, arguments...);
}

} // namespace Vantor
