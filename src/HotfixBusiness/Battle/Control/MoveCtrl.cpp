/*
 * Keeps one steering direction, written by joystick events between Enter and Leave and by a tween
 * that fades a push to zero.
 */
#include "HotfixBusiness/Battle/Control/MoveCtrl.h"

#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {

void MoveCtrl::Enter()
{
    BattleCtrl::Enter();
    GameEntry::Event().Subscribe(this, &MoveCtrl::OnPlayerMove);
}

void MoveCtrl::Leave()
{
    BattleCtrl::Leave();
    GameEntry::Event().UnsubscribeAll(this);
}

void MoveCtrl::Destroy()
{
    BattleCtrl::Destroy();
    m_Tween.Kill();
}

void MoveCtrl::SetForwardMoveDir(Vec3 dir, int rate, float time)
{
    m_IsForwarding = true;
    // Set before the tween, which fades from here: a unit direction with a rate of 3 starts at
    // length 3.
    m_MoveDir = dir * static_cast<float>(rate);
    m_Tween = Tweens::Property(Ref(this), &MoveCtrl::MoveDir, &MoveCtrl::SetMoveDir, Vec3(0), Seconds(time));
}

void MoveCtrl::OnPlayerMove(const PlayerMoveEventArgs& e)
{
    if (m_IsForwarding && Approximately(e.MoveDir, Vec3(0))) {
        return;
    }
    m_IsForwarding = false;
    m_MoveDir = e.MoveDir;
}

} // namespace Vantor
