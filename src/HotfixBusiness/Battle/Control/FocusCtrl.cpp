/*
 * Loads the entity that the battle camera follows and moves it. LateUpdate places it by the
 * followed role and a boss under attack, MoveToPos flies it to a point, and ShakeFocus jolts it.
 * All three work on the same node, so whichever takes over first has to stop the others. SetFollow
 * and MoveToPos use the entity unchecked and need the creation to be complete.
 */
#include "HotfixBusiness/Battle/Control/FocusCtrl.h"

#include "HotfixBusiness/Battle/Flow/Essential.h"
#include "HotfixBusiness/Battle/IBattleMgr.h"
#include "HotfixBusiness/Battle/Map/MapCtrl.h"
#include "HotfixBusiness/Battle/Role/RoleEntity.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Awaitable/AwaitableExtensions.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"
#include "HotfixFramework.Runtime/Entity/EntityComponentExtension.h"

namespace Vantor {
namespace {

constexpr float kGlideSpeed = 7; // with a boss in view

void AnnounceMove()
{
    GameEntry::Event().Fire(BattleCamMoveEventArgs::Create());
}

} // namespace

Task<> FocusCtrl::LoadFocus()
{
    // The id is stored before the wait, so Destroy has it even while the entity is still loading.
    m_FocusEntityId = EntityComponentExtension::GenEntityId();
    m_FocusEntity = co_await Essential(AwaitableExtensions::ShowEntityAsync<FocusEntity>(
        m_FocusEntityId, AssetUtility::Entity::GetFocusEntityAsset("Focus"), BattleMgr().EntityGroupRole));
    SetCreateComplte(static_cast<bool>(m_FocusEntity));
}

void FocusCtrl::Destroy()
{
    BattleCtrl::Destroy();
    GameEntry::Entity().HideEntity(m_FocusEntityId);
}

Vec3 FocusCtrl::LocalPosition() const
{
    return m_FocusEntity ? m_FocusEntity->GetNode().LocalPosition() : Vec3(0);
}

void FocusCtrl::TakeCamera() const
{
    if (!m_FocusEntity) {
        return;
    }
    GameEntry::Camera().SetBattleFollow(m_FocusEntity->GetNode());
    // The battle's space lies where the focus's parent puts it.
    std::optional<Bounds> framed;
    if (const std::optional<MapFraming> framing = BattleMgr().GetModule<MapCtrl>()->Framing()) {
        const Ref<Node> space = m_FocusEntity->GetNode().Parent();
        const Vec3 a = space ? space->ToWorld(framing->min) : framing->min;
        const Vec3 b = space ? space->ToWorld(framing->max) : framing->max;
        // A parent that is turned can swap the corners, so they are sorted again: half a turn
        // about the vertical takes a minimum of (-1, 0, -1) to (1, 0, 1).
        framed = Bounds{glm::min(a, b), glm::max(a, b)};
    }
    GameEntry::Camera().BattleVirtualCamera->SetFollowBounds(framed);
}

void FocusCtrl::SetFollow(Ref<RoleEntity> role)
{
    m_Follow = role;
    if (role) {
        m_Shake.Kill();
        m_FocusEntity->GetNode().SetPosition(role->GetNode().Position());
    }
}

void FocusCtrl::LateUpdate(float deltaTime)
{
    if (!IsEnter() || !m_Follow) {
        return;
    }
    Node& focus = m_FocusEntity->GetNode();
    const Vec3 before = focus.Position();
    Vec3 target = m_Follow->GetNode().Position();
    if (const Ref<RoleEntity> monster = m_Follow->AttackTarget(); monster && monster->IsBoss()) {
        // A ship standing at x = 0 with its boss at x = 10 puts the target at 5. Once the ship
        // moves, the target is the ship itself. Either way the focus glides: in a step of 0.02
        // seconds it covers at most 0.14 units.
        if (!m_Follow->IsMoving()) {
            target = (target + monster->GetNode().Position()) / 2.0f;
        }
        target = MoveTowards(before, target, kGlideSpeed * deltaTime);
    }
    focus.SetPosition(target);
    if (!Approximately(focus.Position(), before)) {
        AnnounceMove();
    }
}

Task<> FocusCtrl::MoveToPos(Vec3 pos, float time)
{
    // Following has to end first, or LateUpdate would set the position over the flight's. With no
    // role SetFollow leaves the shake alone, so it is ended separately.
    SetFollow(nullptr);
    m_Shake.Kill();
    return Tweens::LocalMove(m_FocusEntity->GetNode(), pos, Seconds(time)).OnStep(this, AnnounceMove).Completion();
}

void FocusCtrl::ShakeFocus(float time, float strength, int vibrato)
{
    // A new shake replaces the old one, even where the camera itself is shaken instead.
    m_Shake.Kill();
    // A camera held to the point that a map frames would hold a shaken focus still: there the camera shakes as much.
    if (const Ref<VirtualCamera>& camera = GameEntry::Camera().BattleVirtualCamera;
        camera && camera->HasFollowBounds()) {
        ShakeCam(strength / VirtualCamera::kUnitsPerGain, time);
        return;
    }
    m_Shake = Tweens::Shake(m_FocusEntity->GetNode(), {strength, 0, strength}, vibrato, Seconds(time));
}

void FocusCtrl::ShakeCam(float intensity, float duration)
{
    GameEntry::Camera().ShakeCamera(intensity, duration);
}

} // namespace Vantor
