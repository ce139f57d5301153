#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Framework/Event/GameEvent.h"
#include "HotfixBusiness/Battle/BattleEnums.h"

namespace Vantor {

class Camera;
class RoleEntity;

// ---- Skills. The hero id 1000 stands for the ship's own skill.

// A hero acts on its skill button.
struct BattlePlayUIHeroActionEventArgs : GameEvent<BattlePlayUIHeroActionEventArgs> {
    void Clear() { HeroId = 0; }

    int HeroId = 0;
    std::vector<std::string> Action; // the names of animations
    int ActionType = 0;
};

// A skill button that is ready has been pressed.
struct BattleTryUseHeroSkillEventArgs : ClearedGameEvent<BattleTryUseHeroSkillEventArgs> {
    int HeroId = 0; // 0 for a button without a hero
};

struct BattleUseHeroSkillEventArgs : ClearedGameEvent<BattleUseHeroSkillEventArgs> {
    int HeroId = 0;
};

// The ship has got the skill of another hero.
struct HeroBattleRefreshSkillEventArgs : GameEvent<HeroBattleRefreshSkillEventArgs> {
    int LineUpPos = 0;
};

struct BattleAutoUseSkillChangeEventArgs : GameEvent<BattleAutoUseSkillChangeEventArgs> {};

// ---- Any battle

struct BattlePlayerCreatedEventArgs : GameEvent<BattlePlayerCreatedEventArgs> {};
struct BattleCamMoveEventArgs : GameEvent<BattleCamMoveEventArgs> {};
struct ShowDebugHpChangeEventArgs : GameEvent<ShowDebugHpChangeEventArgs> {};

// The direction in which the player steers the ship.
struct PlayerMoveEventArgs : ClearedGameEvent<PlayerMoveEventArgs> {
    Vec3 MoveDir{0};
};

struct BattleFlyTextEventArgs : ClearedGameEvent<BattleFlyTextEventArgs> {
    static std::shared_ptr<BattleFlyTextEventArgs> Create(Ref<RoleEntity> target, EFlyTextType type, double val)
    {
        return ClearedGameEvent::Create(type, target, val);
    }

    EFlyTextType TextType = EFlyTextType::Dodge;
    Ref<RoleEntity> Target;
    double Val = 0;
};

// Icons are to fly from a point in the world to an item's counter.
struct ItemFlyIconEventArgs : GameEvent<ItemFlyIconEventArgs> {
    int ItemId = 0;
    Ref<Camera> WorldCamera;
    Vec3 StartPos{0};
    int Count = 0;
};

struct BattleEnterModeChangeEventArgs : ClearedGameEvent<BattleEnterModeChangeEventArgs> {
    bool IsEnter = false; // false when the battle is left
    EBattleMode BattleMode = EBattleMode::None;
};

struct BattleStateEnterEventArgs : GameEvent<BattleStateEnterEventArgs> {
    EBattleState State = EBattleState::None;
};

// ---- The main battle

struct BattleNormalKillMonsterEventArgs : GameEvent<BattleNormalKillMonsterEventArgs> {};
struct BattleMainChallengeBossEventArgs : GameEvent<BattleMainChallengeBossEventArgs> {};
struct BattleMainSpeedUpChangeEventArgs : GameEvent<BattleMainSpeedUpChangeEventArgs> {};

struct BattleMainBossCreatedEventArgs : ClearedGameEvent<BattleMainBossCreatedEventArgs> {
    int BossId = 0; // an entity id
};

struct BattleMainFailEventArgs : ClearedGameEvent<BattleMainFailEventArgs> {
    bool IsBossTimeOut = false;
    bool IsPlayerDead = false;
};

struct BattleMainLevelPassEventArgs : ClearedGameEvent<BattleMainLevelPassEventArgs> {
    int OldLevel = 0;
    int NewLevel = 0;
};

// The fields hold the progress within the level.
struct BattleMainProgressChangeEventArgs : ClearedGameEvent<BattleMainProgressChangeEventArgs> {
    int OldLevel = 0;
    int NewLevel = 0;
};

// ---- Requests to the procedures for another scene

struct EnterBattleNormalEventArgs : GameEvent<EnterBattleNormalEventArgs> {};
struct EnterHomeEventArgs : GameEvent<EnterHomeEventArgs> {};
struct EnterBattleDungeonEventArgs : GameEvent<EnterBattleDungeonEventArgs> {};
struct BattleDungeonDestroyEventArgs : GameEvent<BattleDungeonDestroyEventArgs> {};

// ---- Dungeons

struct DungeonFightReadyCompleteEventArgs : GameEvent<DungeonFightReadyCompleteEventArgs> {};
struct BattleDungeonRetryEventArgs : GameEvent<BattleDungeonRetryEventArgs> {};
struct BattleDungeonExitEventArgs : GameEvent<BattleDungeonExitEventArgs> {};

struct BattleDungeonInfoUpdateEventArgs : GameEvent<BattleDungeonInfoUpdateEventArgs> {
    int DungeonId = 0;
};

struct BattleDungeonBossCreatedEventArgs : ClearedGameEvent<BattleDungeonBossCreatedEventArgs> {
    int BossId = 0; // an entity id
};

struct BattleDungeonEndEventArgs : ClearedGameEvent<BattleDungeonEndEventArgs> {
    static std::shared_ptr<BattleDungeonEndEventArgs> Create(bool isSuccess, bool isTimeOut, bool isDead)
    {
        return ClearedGameEvent::Create(isSuccess, isDead, isTimeOut);
    }

    bool IsSuccess = false;
    bool IsDead = false;
    bool IsTimeOut = false;
};

} // namespace Vantor
