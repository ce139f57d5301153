/*
 * Holds the table lookups, texts, icon sprites and mount requests that the side cannon views
 * share. Mount and TakeOff change nothing themselves: they read the slots from SideCannonModule
 * and send a request for the scheme in temp_SchemeIndex.
 */
#include "HotfixBusiness/UI/SideCannon/CannonDisplay.h"

#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/SchemeModule.h"
#include "HotfixBusiness/Module/UnlockModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"

namespace Vantor::CannonDisplay {

using SetSpriteExtensions::SetSpriteByName;

const cfg::Side_Cannon& Row(int id)
{
    return GameEntry::Tables().TbSide_Cannon().Get(id);
}

// The table must have a row for this pair, because the result is dereferenced at once.
const cfg::Side_Cannon_Level& LevelRow(int id, int level)
{
    return *GameEntry::Tables().TbSide_Cannon_Level().Get(id, level);
}

// A LevelNum of 0 marks the last level, so no number is shown there.
std::string LevelText(int id, int level)
{
    return LevelRow(id, level).LevelNum != 0 ? Localize(LanguageKey::Side_Cannon_Text10035, level) : "MAX";
}

std::string HeldOfNeeded(int64_t held, int64_t needed)
{
    // With 3 held of 5 needed the 3 is wrapped in the colour tag; with 5 of 5 it stays plain.
    return Localize(LanguageKey::Side_Cannon_Text10024,
                    held < needed ? Format("<color=#eb2e14>{0}</color >", held) : ToText(held), needed);
}

void Face::Show(const cfg::Side_Cannon& cannon) const
{
    SetSpriteByName(frame, "CommonFrame", UITools::GetEquipItemBg(cannon.Quality));
    if (!cannon.Pic.empty()) {
        SetSpriteByName(picture, "UIGoods", cannon.Pic);
    }
    SetTextInfoColor(cannon.Type);
}

// Any type other than kCannon gets the second pair of badges.
void Face::SetTextInfoColor(int type) const
{
    SetSpriteByName(badge, "Common", type == kCannon ? "icon_pzk_jb_2" : "icon_pzk_jb_1");
    SetSpriteByName(badgeOverlay, "Common", type == kCannon ? "icon_pzk_jb_2.1" : "icon_pzk_jb_1.1");
}

// Slots are tried in table order. If two slots of the type are unlocked and the first is taken,
// the request names the second. If both are taken, the result has moved from NoSlotUnlocked to
// AllSlotsTaken.
MountResult Mount(int id)
{
    auto& cannons = GetModule<SideCannonModule>();
    MountResult result = MountResult::NoSlotUnlocked;
    for (const cfg::Side_Cannon_Slot& slot : GameEntry::Tables().TbSide_Cannon_Slot().DataList()) {
        if (slot.Type != Row(id).Type || !GetModule<UnlockModule>().GetFuncIsUnlock(slot.Pre)) {
            continue;
        }
        // A slot that the dictionary lacks counts as free, just like one that holds cannon 0.
        if (!cannons.m_sideCannonDict.contains(slot.ID) || cannons.GetSlotCannon(slot.ID) == 0) {
            cannons.SideCannonBattleRequest(GetModule<SchemeModule>().temp_SchemeIndex, id, slot.ID);
            return MountResult::Requested;
        }
        result = MountResult::AllSlotsTaken;
    }
    return result;
}

bool TakeOff(int id)
{
    auto& cannons = GetModule<SideCannonModule>();
    // An id of 0 is no cannon, so it is treated as standing in no slot without a lookup.
    const int slot = id != 0 ? cannons.GetCannonSlot(id) : 0;
    if (slot != 0) {
        cannons.SideCannonUnBattleRequest(id, GetModule<SchemeModule>().temp_SchemeIndex, slot);
    }
    return slot != 0;
}

} // namespace Vantor::CannonDisplay
