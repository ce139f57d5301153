#pragma once

#include "Framework/Entity/EntityLogic.h"

namespace Vantor {

class Body2D;
class RoleEntity;
class SkeletonRenderer;

// A character of the home: a skeleton that faces left or right, can fade, and has a speech mark.
class RoleMgrEntity : public EntityLogic {
public:
    // Plays a clip unless it is current; chopping and hoeing briskly.
    void OnSwitchState(std::string_view name);
    // False is half transparent.
    virtual void IsShowPlayer(bool istrue);
    void ShowChatDot(bool show);
    // 1 is right, -1 left.
    void Face(float dir);

    // Nobody fights at home.
    virtual void Damage(double val) {}
    virtual void Dead() {}
    virtual void OnSkeleStateEvent(const std::string& event) {}
    virtual void OnSkeleStateComplete(const std::string& clip) {}
    void SetAttackTarget(const Ref<RoleEntity>& target) {}
    void OnAttackLost(const Ref<RoleEntity>& target) {}

    int RoleId = 0;

protected:
    // An override calls this one first.
    void OnInit(const UserData& userData) override;

    Ref<SkeletonRenderer> m_Skeleton;
    Ref<Node> m_NeedReverseTf;
    Ref<Node> m_ChatDot;
    bool m_ShowPlayer = true;
};

// A character whom the tutorial places.
class RoleNpcEntity final : public RoleMgrEntity {
private:
    void OnInit(const UserData& userData) override;

    Ref<Body2D> m_Rigidbody2D;
};

} // namespace Vantor
