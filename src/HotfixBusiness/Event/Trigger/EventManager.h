#pragma once

#include "HotfixBusiness/Event/Trigger/EventTriggerArgs.h"
#include "Main.Runtime/Utility/Singleton.h"

namespace Vantor {

// Carries out the actions of trigger rows. One that aims at a form does nothing while that form is closed.
class EventManager final : public Singleton<EventManager> {
public:
    // A type that is no action does nothing.
    void Fire(int id, int type, std::vector<int> intDataList, std::string stringData);

    // A number of the latest action; 0 for one that it lacks.
    int GetIntDataIndex(size_t index) const;

private:
    void FireMainTaskGetRewardAni();
    void FireMainTaskTrigger();
    void FireOpenUI();
    void FireFireBeginGuide();
    void FireShowOrHideMainTaskItem();
    void FireShowOrHideForm();
    void FireGuidanceBuild();
    Task<> FireShowDialogue();
    void FireMainTaskGetReward();
    void FireOpenSupplesBox();
    void FireHideHomeHero();
    void FireHideMainFormBottom();

    EventData m_EventData;
};

} // namespace Vantor
