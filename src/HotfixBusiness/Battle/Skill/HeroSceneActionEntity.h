#pragma once

#include "Engine/Animation/Skeleton.h"
#include "Framework/Entity/EntityLogic.h"

namespace Vantor {

// What a hero's figure is shown with.
struct HeroSceneActionData {
    int HeroId = 0;
    std::vector<std::string> Action;
    int ActionType = 0;           // 1 plays the action once and leaves
    std::vector<float> HeroParam; // 1, x, z: its offset from the start point
    Vec3 StartPos{0};
};

// A hero who appears in the battle for the length of a skill.
class HeroSceneActionEntity final : public EntityLogic {
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;

    void SetPosition(const HeroSceneActionData& data) const;
    void SetAction(const HeroSceneActionData& data);
    void OnComplete();

    Ref<SkeletonRenderer> m_Skeleton;
};

} // namespace Vantor
