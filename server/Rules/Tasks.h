#pragma once

#include "Messages/game/TaskMessage.pb.h"
#include "server/Rules/Turn.h"

namespace Vantor::Server {

// The kinds of task goal; a behaviour's id is 10000 + 100 * kind + variant. Goals named as nouns are states, those
// named as verbs are counted while their task is current. The task's parameter narrows some of them; 0 means any.
enum class Behavior {
    PlayerLevel = 1,
    KillMonsters = 2, // counted by the client
    MainLevel = 3,
    OpenFurnace = 4,
    OpenBox = 5, // box item
    WearPiece = 6,
    SellPiece = 7,
    ClearDungeon = 10, // dungeon
    ClaimOfflineReward = 11,
    FurnaceLevel = 12,
    Recruit = 13,
    HeroesInLineUp = 14,
    HeroesOwned = 15,
    CombatPower = 16,
    BuildingCount = 17, // building type
    BuildingLevel = 18, // building type
    DungeonLevel = 19,  // dungeon
    CannonsPlaced = 20, // cannon type
    SpeedUpBattle = 21,
    CannonLevel = 22,
    PayFurnaceStep = 23,
    SignInDays = 24,
    HeroStar = 25,
    HeroLevel = 26, // hero
    Workers = 27,   // work type
    Build = 28,     // building type
    Gather = 29,    // item
    GainItem = 30,  // item
    StoreWood = 31,
    HeroBreakthroughs = 32,
};

// Counts toward the current task, if that is its goal.
void CountBehavior(Turn& turn, Behavior behavior, int64_t times = 1, int subject = 0);

void FinishTask(Turn& turn);

// Takes up the next task when there is none, measures a goal that is a state, and sends the task if it has changed.
void UpdateTask(Turn& turn);

void PushTaskList(Turn& turn);

void ClaimTask(Turn& turn, const ::MainTaskRewardRequest& request);
void ReportBehavior(Turn& turn, const ::TriggerBehaviorRequest& request);

} // namespace Vantor::Server
