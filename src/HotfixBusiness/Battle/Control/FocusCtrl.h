#pragma once

#include "Engine/Tween/Tween.h"
#include "Framework/Entity/EntityLogic.h"
#include "HotfixBusiness/Battle/BattleCtrl.h"

namespace Vantor {

class RoleEntity;

// The unseen thing that the battle's camera follows.
class FocusEntity final : public EntityLogic {};

// Moves the camera's focus: with a role, between it and a boss, or to a point. Times are seconds.
class FocusCtrl final : public BattleCtrl {
public:
    using BattleCtrl::BattleCtrl;

    void Create() override { LoadFocus(); }
    void Destroy() override;
    void LateUpdate(float deltaTime) override;

    // Empty until the creation is complete.
    Ref<FocusEntity> GetFocusEntity() const { return m_FocusEntity; }
    // In the battle's own space; the origin until the creation is complete.
    Vec3 LocalPosition() const;
    // Makes the battle camera follow this focus and no other battle's, within what the battle's map lets it frame.
    void TakeCamera() const;

    // Jumps to the role. Without one the focus stays where it is. A role or a flight ends the shake under way, which
    // would go on setting the focus back around the place where it began.
    void SetFollow(Ref<RoleEntity> role);
    // Stops following and flies to a local position.
    Task<> MoveToPos(Vec3 pos, float time);
    void ShakeFocus(float time, float strength, int vibrato);
    void ShakeCam(float intensity, float duration);

private:
    Task<> LoadFocus();

    Ref<FocusEntity> m_FocusEntity;
    Ref<RoleEntity> m_Follow;
    Tween m_Shake;
    int m_FocusEntityId = 0;
};

} // namespace Vantor
