#pragma once

#include "Framework/Event/GameEvent.h"
#include "HotfixBusiness/UI/Base/FormArguments.h"
#include "Messages/game/HallItemMessage.pb.h"

namespace Vantor {

// ---- Heroes

// A place in the line-up has another hero; the hero id 0 means none.
struct HeroBattleRefreshSuccessEventArgs : GameEvent<HeroBattleRefreshSuccessEventArgs> {
    int LineUpPos = 0; // 0 when the whole line-up has changed
    int OldHeroId = 0;
    int NewHeroId = 0;
};

struct HeroUpLevelSuccessEventArgs : GameEvent<HeroUpLevelSuccessEventArgs> {
    int HeroLevelId = 0; // the hero's id
};

// Gains for the overlay to show as floating lines.
struct FlyHeroUpLevelSuccessEventArgs : GameEvent<FlyHeroUpLevelSuccessEventArgs> {
    HeroFlyRewardData Val;
};

struct HeroChangeItemSuccessEventArgs : GameEvent<HeroChangeItemSuccessEventArgs> {
    std::vector<ItemData> ItemDataList;
};

struct HeroUpStarRefreshSuccessEventArgs : GameEvent<HeroUpStarRefreshSuccessEventArgs> {};
struct HeroBreakthroughSuccessEventArgs : GameEvent<HeroBreakthroughSuccessEventArgs> {};
struct HeroFragmentMergeSuccessEventArgs : GameEvent<HeroFragmentMergeSuccessEventArgs> {};
struct HeroFragmentMergeEventArgs : GameEvent<HeroFragmentMergeEventArgs> {};
struct HeroConfirmReplaceSuccessEventArgs : GameEvent<HeroConfirmReplaceSuccessEventArgs> {};
// What heroes are raised with has been received.
struct AddHeroInfoNewEventArgs : GameEvent<AddHeroInfoNewEventArgs> {};
// Serves the compendium of the side cannons too.
struct HeroCompendiumUpLevelSuccessEventArgs : GameEvent<HeroCompendiumUpLevelSuccessEventArgs> {};

// ---- Side cannons

struct SideCannonUseEventArgs : GameEvent<SideCannonUseEventArgs> {
    int Slot = 0;
    int CannonId = 0;
};

// One for each cannon of a level-up; SideCannonUpLevelSuccessEventArgs follows them.
struct SideCannonUpLevelEventArgs : GameEvent<SideCannonUpLevelEventArgs> {
    int CannonId = 0;
};

struct SideCannonUpLevelSuccessEventArgs : GameEvent<SideCannonUpLevelSuccessEventArgs> {};
// A cannon has been placed in a slot or taken out of one.
struct SideCannonBattleSuccessEventArgs : GameEvent<SideCannonBattleSuccessEventArgs> {};
// The cannons owned, or their numbers, have changed.
struct SideCannonUpgradeEventArgs : GameEvent<SideCannonUpgradeEventArgs> {};
struct SideCannonMergeSuccessEventArgs : GameEvent<SideCannonMergeSuccessEventArgs> {};

// ---- Supply boxes

struct OpenBattleBoxResEventArgs : GameEvent<OpenBattleBoxResEventArgs> {};
struct AddBattleBoxItemEventArgs : GameEvent<AddBattleBoxItemEventArgs> {};
struct OpenBattleBoxGetItemEventArgs : GameEvent<OpenBattleBoxGetItemEventArgs> {};
struct ShipBallteBoxHaveEventArgs : GameEvent<ShipBallteBoxHaveEventArgs> {};

} // namespace Vantor
