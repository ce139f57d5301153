/*
 * Looks up the parts of a character's node tree once, in OnInit, so that the other methods can
 * drive its clip, speed, opacity, speech mark and facing.
 */
#include "HotfixBusiness/Home/Character/RoleMgrEntity.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Physics/Body2D.h"

namespace Vantor {

void RoleMgrEntity::OnSwitchState(std::string_view name)
{
    constexpr float kBrisk = 1.5f;
    // Clips other than these two set the scale back to 1, or they would inherit 1.5 from a brisk
    // one.
    m_Skeleton->SetTimeScale(name == "kanshu" || name == "chudi" ? kBrisk : 1);
    m_Skeleton->SetAnimationName(name);
}

void RoleMgrEntity::IsShowPlayer(bool istrue)
{
    m_ShowPlayer = istrue;
    m_Skeleton->SetSkeletonColor(m_Skeleton->SkeletonColor().WithAlpha(istrue ? 1 : 0.5f));
}

void RoleMgrEntity::ShowChatDot(bool show)
{
    m_ChatDot->SetActive(show);
}

void RoleMgrEntity::Face(float dir)
{
    const Vec3 scale = m_NeedReverseTf->LocalScale();
    m_NeedReverseTf->SetLocalScale({dir, scale.y, scale.z});
}

void RoleMgrEntity::OnInit(const UserData& userData)
{
    m_Skeleton = GetNode().GetInChildren<SkeletonRenderer>();
    m_NeedReverseTf = GetNode().Find("NeedReverse");
    m_ChatDot = GetNode().Find("ChatDot");
}

void RoleNpcEntity::OnInit(const UserData& userData)
{
    // Must come first: Face writes to the node that this call finds.
    RoleMgrEntity::OnInit(userData);
    GetNode().SetPosition({1, 4, 0});
    Face(-1);
    m_Rigidbody2D = Get<Body2D>();
}

} // namespace Vantor
