#pragma once

#include "Engine/Core/Math.h"
#include "Framework/Entity/EntityLogic.h"
#include "Framework/Event/GameEvent.h"
#include "HotfixBusiness/Module/HomeWorkInfo.h"

namespace Vantor {

// ---- Works and buildings

struct HomeWorkEventArgs : GameEvent<HomeWorkEventArgs> {
    int WorkId = 0;
    HomeWorkStatus NewStatus = HomeWorkStatus::Lock;
    HomeWorkStatus OldStatus = HomeWorkStatus::Lock;
};

struct HomeCreateFarmerEventArgs : GameEvent<HomeCreateFarmerEventArgs> {
    int64_t Num = 0; // how many peasants there are to be
};

// The effect of building has played, and the building is due.
struct HomeCreateBuildEventArgs : GameEvent<HomeCreateBuildEventArgs> {
    int buildId = 0;
};

struct LumberyardAddItemEventArgs : GameEvent<LumberyardAddItemEventArgs> {
    Ref<EntityLogic> Entity;
};

struct FarmLandPlayAniamtorEventArgs : GameEvent<FarmLandPlayAniamtorEventArgs> {
    bool isPlay = false;
    Ref<EntityLogic> farmlandEntity;
};

struct FarmLandStateChangedEventArgs : GameEvent<FarmLandStateChangedEventArgs> {
    Ref<EntityLogic> Entity;
};

struct CarpenterChangeStateEventArgs : GameEvent<CarpenterChangeStateEventArgs> {
    std::string state; // an animation of the bench
    Ref<EntityLogic> entity;
};

struct CampCarpenterWorkEventArgs : GameEvent<CampCarpenterWorkEventArgs> {
    int num = 0; // the planks made
    Ref<EntityLogic> entity;
};

// ---- Trees and wood

// Somebody starts or stops chopping a tree.
struct StayTreeEventArgs : GameEvent<StayTreeEventArgs> {
    Ref<EntityLogic> Entity;
    bool isStay = false;
    Ref<EntityLogic> playerEntity;
};

// A tree has fallen.
struct PlayerAniamtionEventArgs : GameEvent<PlayerAniamtionEventArgs> {
    bool isStay = false;
};

// A flying log has reached the character.
struct PlayerBagAddItemEventArgs : GameEvent<PlayerBagAddItemEventArgs> {
    Ref<EntityLogic> Entity;
};

struct PlayerItemThrowEventArgs : GameEvent<PlayerItemThrowEventArgs> {
    Ref<EntityLogic> Entity;
};

struct ItemThrowCompleteEventArgs : GameEvent<ItemThrowCompleteEventArgs> {};
struct RepairCompleteEventArgs : GameEvent<RepairCompleteEventArgs> {};

// ---- The character and the camera

// The character is to walk to a point.
struct GuidanceMoveEventArgs : ClearedGameEvent<GuidanceMoveEventArgs> {
    Vec3 targetPos{0};
};

struct MoveCameraToTargetEventsArgs : ClearedGameEvent<MoveCameraToTargetEventsArgs> {
    Vec3 pos{0};
};

struct HomeCamMoveEventArgs : GameEvent<HomeCamMoveEventArgs> {
    bool move = false;
};

struct CloseFindPathEventArgs : GameEvent<CloseFindPathEventArgs> {
    int id = 0;
};

struct HomeEnterCameraMoveEventArgs : ClearedGameEvent<HomeEnterCameraMoveEventArgs> {
    bool IsEnter = false;
};

struct HomeJoyStickEventArgs : GameEvent<HomeJoyStickEventArgs> {};

struct HomePlayerMoveEventArgs : ClearedGameEvent<HomePlayerMoveEventArgs> {
    bool IsMoving = false;
    Vec2 Direction{0};
    Vec3 Position{0};
};

struct TestHomeUIEventArgs : GameEvent<TestHomeUIEventArgs> {
    int id = 0;
};

} // namespace Vantor
