/*
 * Judges pieces of equipment by their attribute lines and table rows, and loads the automatic
 * furnace's stored settings at initialisation. Combat power is compared by trial: EquipBattle
 * swaps the lines of two pieces in a copy of the player's values, and the power computed before
 * and after decides. AutoInfo is the only state kept here; the comparing methods are static and
 * leave the pieces themselves unchanged.
 */
#include "HotfixBusiness/Module/EquipInfoModule.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/AttributeModule.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {
namespace {

using Attribute = cfg::EAttributeType;

// Taking a value out and putting an equal one in may change a sum's last bits.
constexpr double kRoundingError = 1e-12;

const cfg::Item_Equip& RowOf(const EquipInfo& piece)
{
    return GameEntry::Tables().TbItem_Equip().Get(piece.cfgid());
}

EquipAutoInfo ParseAutoInfo(std::string_view json)
{
    EquipAutoInfo info;
    ReadJson(json, [&info](const FieldValue& root) {
        const Fields fields(root.Json());
        fields.Read("Quality", info.Quality);
        fields.Read("Num", info.Num);
        fields.Read("ConditionOneFlag", info.ConditionOneFlag);
        fields.Read("ConditionTwoFlag", info.ConditionTwoFlag);
        fields.Read("StopFlag", info.StopFlag);
        fields.Read("AttributeList", info.AttributeList);
    });
    return info;
}

} // namespace

void EquipInfoModule::InitAutoInfo()
{
    if (const std::string stored = GameEntry::Setting().GetString(KAutoInfoStr); !stored.empty()) {
        try {
            // The assignment happens only after the whole text has been parsed, so an error
            // halfway leaves AutoInfo with its defaults and not with a mixture.
            AutoInfo = ParseAutoInfo(stored);
        } catch (const FormatError& error) {
            // Passing it on would leave the modules after this one uninitialised.
            Log::Warning("The automatic furnace's settings are ignored: {}", error.what());
        }
    }
}

double EquipInfoModule::GetAttrNum(const EquipInfoPtr& equipInfo, int attrType)
{
    if (!equipInfo) {
        return 0;
    }
    const auto line = std::ranges::find(equipInfo->mapattr(), attrType, &EquipAttr::type);
    return line == equipInfo->mapattr().end() ? 0 : line->value();
}

bool EquipInfoModule::IsAttrGreater(const EquipInfoPtr& equipInfo, const EquipInfoPtr& OldEquip)
{
    constexpr std::array kBase = {Attribute::Hp, Attribute::Atk, Attribute::Def};
    const auto isBetter = [&](const EquipAttr& line) {
        // An attribute that the old piece lacks counts as 0 there, so a positive value beats it.
        return std::ranges::count(kBase, static_cast<Attribute>(line.type())) &&
               line.value() > GetAttrNum(OldEquip, line.type());
    };
    // Lines are counted, not attributes, so the test needs a piece to carry each base attribute on
    // one line at most. Two better lines out of three are not enough.
    return equipInfo && OldEquip && std::ranges::count_if(equipInfo->mapattr(), isBetter) >= std::ssize(kBase);
}

EquipInfoPtr EquipInfoModule::GetOldEquip(const EquipInfoPtr& equipInfo)
{
    return equipInfo ? GetModule<FurnaceModule>().GetCurrentMapEquipInfo(RowOf(*equipInfo).Type) : nullptr;
}

void EquipInfoModule::SortEquipList(std::vector<EquipInfoPtr>& equipInfos)
{
    // A piece without a row must not throw: that would leave the list half moved.
    std::ranges::stable_sort(equipInfos, std::greater(), [](const EquipInfoPtr& piece) {
        // Level matters only between equal qualities: quality 4 at level 10 goes before quality 3
        // at level 50. A missing row counts as level 0, and full ties keep their order.
        const auto row = GameEntry::Tables().TbItem_Equip().GetOrDefault(piece->cfgid());
        return std::pair(piece->quality(), row ? row->Lev : 0);
    });
}

bool EquipInfoModule::CompareToEquipPower(const EquipInfoPtr& equipInfo1, const EquipInfoPtr& equipInfo2)
{
    std::vector<EquipBallteInfo> values = GetModule<AttributeModule>().GetEquipBallteInfos();
    // Must be computed before the swap, because EquipBattle changes the values in place.
    const double before = PlayerAttributes::ComputeCombat(values);
    EquipBattle(equipInfo2, equipInfo1, values);
    return PlayerAttributes::ComputeCombat(values) > before * (1 + kRoundingError);
}

PowerChange EquipInfoModule::ChangeOfPower(double before, double after)
{
    // Without this, a power of 100 that comes back as 99.99999999999999 would be cut to 99 and
    // shown as a loss of 1.
    if (std::abs(after - before) <= std::abs(before) * kRoundingError) {
        after = before;
    }
    // Both powers are cut before they are subtracted, to match the numbers on show: 100.9 to 100.2
    // is no change, while 100.2 to 99.9 is a loss of 1.
    const auto wholeBefore = static_cast<int64_t>(before);
    const auto wholeAfter = static_cast<int64_t>(after);
    return {.isLoss = wholeAfter < wholeBefore, .amount = std::abs(wholeAfter - wholeBefore)};
}

void EquipInfoModule::EquipBattle(const EquipInfoPtr& minusItem, const EquipInfoPtr& addItem,
                                  std::vector<EquipBallteInfo>& m_equipData)
{
    const auto linesOf = [](const EquipInfoPtr& piece) -> const auto& {
        // A null piece is read as the default message, which has no lines, so its loop does
        // nothing.
        return (piece ? *piece : EquipInfo::default_instance()).mapattr();
    };
    const auto entryOf = [&m_equipData](const EquipAttr& line) {
        return std::ranges::find(m_equipData, static_cast<Attribute>(line.type()), &EquipBallteInfo::type);
    };

    for (const EquipAttr& line : linesOf(minusItem)) {
        // A type missing from the list is skipped here but appended in the second loop. For an
        // entry of 150, taking out 50 and putting in 70 leaves 170.
        if (const auto entry = entryOf(line); entry != m_equipData.end()) {
            entry->value -= line.value();
        }
    }
    for (const EquipAttr& line : linesOf(addItem)) {
        if (const auto entry = entryOf(line); entry != m_equipData.end()) {
            entry->value += line.value();
        } else {
            m_equipData.push_back({static_cast<Attribute>(line.type()), line.value()});
        }
    }
}

} // namespace Vantor
