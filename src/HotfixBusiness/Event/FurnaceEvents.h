#pragma once

#include "Framework/Event/GameEvent.h"
#include "Messages/game/HallEquipMessage.pb.h"

namespace Vantor {

// ---- The furnace

// An item count has changed, and with it perhaps what the player can afford.
struct FurnaceBuyORUpLevelEventArgs : GameEvent<FurnaceBuyORUpLevelEventArgs> {};
struct FurnaceOpenSuccessEventArgs : GameEvent<FurnaceOpenSuccessEventArgs> {};
struct FurnaceUpLevelSuccessEventArgs : GameEvent<FurnaceUpLevelSuccessEventArgs> {};

// The automatic furnace starts, goes on or stops.
struct FurnaceStartZiDongEventArgs : GameEvent<FurnaceStartZiDongEventArgs> {
    bool _isFurnaceStart = false;
    int _Count = 0; // 1 when it has just been started from its form
};

struct FurnaceStartEuqipEventArgs : GameEvent<FurnaceStartEuqipEventArgs> {
    bool _isFurnaceStart = false;
};

// ---- Equipment

struct EquipWearSuccessEventArgs : GameEvent<EquipWearSuccessEventArgs> {};
// A new piece has replaced a worn one.
struct FurnaceEquipWearEventArgs : GameEvent<FurnaceEquipWearEventArgs> {};
struct EquipListRefreshSuccessEventArgs : GameEvent<EquipListRefreshSuccessEventArgs> {};
// A piece that is now worn has left the waiting list.
struct EquipWearListSuccessEventArgs : GameEvent<EquipWearListSuccessEventArgs> {};
struct EquipSellSuccessEventArgs : GameEvent<EquipSellSuccessEventArgs> {};

// The player has chosen to sell a piece.
struct FurnaceEquipSellEventArgs : GameEvent<FurnaceEquipSellEventArgs> {
    int uid = 0;
};

struct FurnaceSellEquipInfoListEventArgs : GameEvent<FurnaceSellEquipInfoListEventArgs> {
    EquipInfo EquipInfos;
};

// The player has tapped an empty slot.
struct EquipWearSiftSuccessEventArgs : GameEvent<EquipWearSiftSuccessEventArgs> {
    int _id = 0; // the kind of equipment
};

// ---- Schemes

struct ChangeSchemeNameSuccessEventArgs : GameEvent<ChangeSchemeNameSuccessEventArgs> {};
struct ChangeSchemeUseSuccessEventArgs : GameEvent<ChangeSchemeUseSuccessEventArgs> {};

} // namespace Vantor
