/*
 * Gives the display names of line-up and equipment schemes, with a localized numbered name where
 * the player has set none, and checks names the player types. It only reads the modules and
 * tables, and keeps nothing itself.
 */
#include "HotfixBusiness/UI/Scheme/SchemeNames.h"

#include "Engine/Text/Utf8.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/FurnaceModule.h"
#include "HotfixBusiness/Module/SchemeModule.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixCommon/Config/Tables.h"

namespace Vantor {
namespace {

const SchemeData& LineUp(int index)
{
    const auto& schemes = GetModule<FurnaceModule>().m_schemeDataDict;
    const auto found = schemes.find(index);
    // An unknown scheme gives the shared empty message, so callers see an empty name and the
    // returned reference stays valid.
    return found == schemes.end() ? SchemeData::default_instance() : found->second;
}

std::string EquipmentName(int equipIndex, int numberIfUnnamed)
{
    constexpr int kFirstNumberedName = 10045;
    const auto& names = GetModule<FurnaceModule>().dic_mapEquipScheme;
    if (const auto found = names.find(equipIndex); found != names.end() && !found->second.empty()) {
        return found->second;
    }
    // The numbered names are consecutive text keys: number 1 gives "Show_Text_10045" and number 3
    // gives "Show_Text_10047".
    return Localize(Format("Show_Text_{0}", kFirstNumberedName + numberIfUnnamed - 1));
}

} // namespace

std::string SchemeNames::OfLineUp(int index)
{
    const std::string& name = LineUp(index).name();
    return name.empty() ? Localize(LanguageKey::Show_Text_10042) + ToText(index) : name;
}

std::string SchemeNames::OfEquipment(int equipIndex)
{
    return EquipmentName(equipIndex, equipIndex);
}

std::string SchemeNames::OfCurrentEquipment()
{
    const auto& schemes = GetModule<SchemeModule>();
    return EquipmentName(LineUp(schemes.temp_SchemeIndex).equipscheme(), schemes.temp_EquipIndex);
}

std::string SchemeNames::Objection(std::string_view name)
{
    constexpr size_t kMostBytes = 8;
    if (name.empty()) {
        return Localize(LanguageKey::Show_Text_10051);
    }
    // Counted in GB2312, where a Chinese character takes two bytes and an ASCII letter one, so
    // four Chinese characters or eight letters just fit.
    if (Utf8::Gb2312Length(name) > kMostBytes) {
        return Localize(LanguageKey::Show_Text_10052);
    }
    for (const cfg::BannedWord& banned : GameEntry::Tables().TbBannedWord().DataList()) {
        // A banned word counts anywhere inside the name, and only in the same upper and lower
        // case.
        if (name.find(banned.Word) != std::string_view::npos) {
            return Localize(LanguageKey::Show_Text_10055) + "，" + Localize(LanguageKey::Show_Text_10056);
        }
    }
    return {};
}

} // namespace Vantor
