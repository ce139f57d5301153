#pragma once

#include "Bindings/TaskFlyItem.h"
#include "HotfixBusiness/Battle/Effect/EffectParticleTrailPlayer.h"

namespace Vantor {

// One flying icon, with its trail.
class TaskFlyItem final : public TaskFlyItemBindings<UIBehaviour> {
public:
    void SetIcon(std::string_view icon);
    void SetAnchorPos(Vec2 pos) { GetRect().SetAnchoredPosition(pos); }

    // The part that tilts.
    Ref<RectNode> RectImg;
    EffectParticleTrailPlayer m_EffectPlayer;

private:
    void OnCreate() override;
};

// Lets a task's reward burst out of the task bar and fly to where it is counted. The icons that are idle wait in its
// child MainTaskRewardPool, so no more fly at once than that holds.
class FlyingRewards final : public UIBehaviour {
public:
    static constexpr int kMostIcons = 10;

    // Nothing flies while the main screen is closed, or has no place for the item.
    void Fly(int itemId, int count);

private:
    void OnCreate() override { m_Pool = GetNode().Find("MainTaskRewardPool"); }
    Task<> FlyItem(Ref<TaskFlyItem> item, Vec2 start, Vec2 end, std::string icon);

    Ref<Node> m_Pool;
};

} // namespace Vantor
