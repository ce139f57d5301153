#pragma once

#include "Framework/Event/GameEvent.h"

#include <optional>
#include <string>
#include <vector>

namespace Vantor {

// The situations that a row of the trigger table can watch, and the actions that it can name.
enum class EventKey {
    WatchMainTaskOpen = 1,     // the task's id
    WatchMainTaskFinish = 2,   // the task's id
    WatchMainTaskReceived = 3, // the task's id
    WatchEnterScene = 4,       // 1 home, 2 main battle, 3 dungeon
    WatchOpenUI = 5,           // never reported
    WatchCloseUI = 6,          // never reported
    WatchEnterMainForm = 7,

    FireMainTaskGetRewardAni = 1001,   // item, count
    FireMainTaskTrigger = 1002,        // behaviour
    FireOpenUI = 1003,                 // form
    FireCloseUI = 1004,                // does nothing
    FireBeginGuide = 1005,             // guide
    FireShowOrHideMainTaskItem = 1006, // 1 to show
    FireShowOrHideForm = 1007,         // form, 0 to hide, 1 for at once
    FireGuidanceBuild = 1008,          // 1 and a building's type, or 2 and a tree's shape
    FireShowDialogue = 1009,           // dialogue
    FireMainTaskGetReward = 1010,      // task, or -1 for the last finished one
    FireOpenSupplesBox = 1011,
    FireHideHomeHero = 1012, // character
    FireHideMainFormBottom = 1013,
};

// Reports a situation to the triggers, or names one of their rows:
//
//     GameEntry::Event().Fire(EventTriggerArgs::Watched(EventKey::WatchMainTaskOpen, {taskId}));
//     GameEntry::Event().Fire(EventTriggerArgs::Row(step.StartEvent[0]));
struct EventTriggerArgs : GameEvent<EventTriggerArgs> {
    using IntList = std::optional<std::vector<int>>;

    static std::shared_ptr<EventTriggerArgs> Create(bool immediate, int eventType, IntList intList = {},
                                                    std::optional<std::string> stringData = {})
    {
        return GameEvent::Create(eventType, std::move(intList), std::move(stringData), immediate);
    }

    static std::shared_ptr<EventTriggerArgs> Watched(EventKey key, std::vector<int> data = {})
    {
        return Create(false, static_cast<int>(key), std::move(data));
    }

    // `numbers`, when given, replace the row's own.
    static std::shared_ptr<EventTriggerArgs> Row(int id, IntList numbers = {})
    {
        return Create(true, id, std::move(numbers));
    }

    void Clear()
    {
        EventType = 0;
        IntListData.reset();
        StringData.emplace();
    }

    int EventType = 0; // a watch key, or with Immediate a row's id
    IntList IntListData;
    std::optional<std::string> StringData;
    bool Immediate = false;
};

// An action of a trigger row, as it is carried out.
struct EventData {
    int Id = 0;
    EventKey EventType{};
    std::vector<int> IntDataList{};
    std::string StringData{};
};

} // namespace Vantor
