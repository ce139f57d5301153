#pragma once

#include "Engine/Core/Math.h"
#include "Framework/Event/GameEvent.h"

namespace Vantor {

// ---- The player

struct PlayerUpLevelSuccessEventArgs : GameEvent<PlayerUpLevelSuccessEventArgs> {};
struct PlayerAttributeChangeEventArgs : GameEvent<PlayerAttributeChangeEventArgs> {};
// The server's clock has passed into a new day.
struct ReallyDayPassEventArgs : GameEvent<ReallyDayPassEventArgs> {};
struct ActivitySignSuccessEventArgs : GameEvent<ActivitySignSuccessEventArgs> {};

struct PlayerCombatPowerSuccessEventArgs : GameEvent<PlayerCombatPowerSuccessEventArgs> {
    int64_t NewNum = 0;
    int64_t OldNum = 0;
};

struct UnlockFunctionEventArgs : GameEvent<UnlockFunctionEventArgs> {
    int FuncId = 0;
};

// ---- Main tasks

struct MainTaskRefreshEventArgs : GameEvent<MainTaskRefreshEventArgs> {
    void Clear() { MainTaskId = 0; }

    int MainTaskId = 0;
    bool IsReceive = false; // a reward has just been received
};

struct MainTaskFinishEventArgs : ClearedGameEvent<MainTaskFinishEventArgs> {
    int MainTaskId = 0;
};

// Shows or hides the finger that points an idle player to the task.
struct ShowMainTaskFormFingerEventArgs : GameEvent<ShowMainTaskFormFingerEventArgs> {
    bool Val = false;
};

struct TaskGuildArrowDesEventArgs : GameEvent<TaskGuildArrowDesEventArgs> {};

// ---- Dialogues and guidance

struct RoleDialogueBeginEventArgs : GameEvent<RoleDialogueBeginEventArgs> {
    int dialogId = 0;
};

struct RoleDialogueEndEventArgs : GameEvent<RoleDialogueEndEventArgs> {
    int dialogId = 0;
};

// A line on the ground is to lead the player to a point.
struct OpenFindPathEventArgs : GameEvent<OpenFindPathEventArgs> {
    void Clear() { target = Vec3(0); }

    Vec3 target{0};
    int id = 0;
};

} // namespace Vantor
