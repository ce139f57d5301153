/*
 * Stores the player's furnace settings per account and judges pieces by them. Stored reads the
 * preferences afresh into a plain value, so a changed setting counts from the next call, while a
 * copy already taken stays as it was.
 */
#include "HotfixBusiness/UI/Furnace/FurnaceRules.h"

#include "Engine/Storage/KeyValueStore.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Net/LoginModule.h"
#include "HotfixBusiness/UI/Base/QualityFamily.h"

namespace Vantor {
namespace {

std::string KeyOf(std::string_view name)
{
    // Account 42 and kNum give the key "42Num", which keeps accounts on one device apart.
    return ToText(GetModule<LoginModule>().AccountId) + std::string(name);
}

int AttributeOrNone(int id)
{
    // An id without a row thus loosens its condition, as any line meets kNoAttribute, instead of
    // making it impossible to meet.
    return GameEntry::Tables().TbAttribute().GetOrDefault(id) ? id : FurnaceRules::kNoAttribute;
}

} // namespace

std::string FurnacePrefs::AttriName(int condition)
{
    return Format("Attri{0}", condition + 1);
}

int FurnacePrefs::Get(std::string_view name)
{
    // A setting never stored reads as 0, so both pairs start switched off.
    return Preferences().GetInt(KeyOf(name), 0);
}

void FurnacePrefs::Set(std::string_view name, int value)
{
    Preferences().SetInt(KeyOf(name), value);
}

FurnaceRules FurnaceRules::Stored()
{
    FurnaceRules rules;
    // Before the form has first been opened the quality has no row: then nothing is sold for its quality.
    if (const auto quality =
            GameEntry::Tables().TbQuality().Get(FurnacePrefs::Get(FurnacePrefs::kQuality), QualityFamily::kItem)) {
        rules.minQuality = quality->Id;
    }
    rules.pairOneOn = FurnacePrefs::Get(FurnacePrefs::kIsOn1) == 1;
    rules.pairTwoOn = FurnacePrefs::Get(FurnacePrefs::kIsOn2) == 1;
    for (int i = 0; i < std::ssize(rules.attributes); ++i) {
        rules.attributes[i] = AttributeOrNone(FurnacePrefs::Get(FurnacePrefs::AttriName(i)));
    }
    return rules;
}

bool FurnaceRules::Keeps(const EquipInfo& piece) const
{
    // Quality is checked first, and no matching attributes make up for too low a quality.
    if (piece.quality() < minQuality) {
        return false;
    }
    if (!pairOneOn && !pairTwoOn) {
        return true;
    }
    return (pairOneOn && Meets(piece, attributes[0], attributes[1])) ||
           (pairTwoOn && Meets(piece, attributes[2], attributes[3]));
}

bool FurnaceRules::Meets(const EquipInfo& piece, int first, int second) const
{
    // A piece without lines meets no pair, not even one without conditions.
    bool hasFirst = false;
    bool hasSecond = false;
    // One line may meet both conditions: with 3 and kNoAttribute, a piece whose only line is of
    // type 3 passes.
    for (const EquipAttr& line : piece.mapattr()) {
        hasFirst = hasFirst || first == kNoAttribute || line.type() == first;
        hasSecond = hasSecond || second == kNoAttribute || line.type() == second;
        if (hasFirst && hasSecond) {
            return true;
        }
    }
    return false;
}

} // namespace Vantor
