#pragma once

#include "Engine/Tween/Tween.h"
#include "HotfixBusiness/Battle/BattleCtrl.h"

namespace Vantor {

struct PlayerMoveEventArgs;

// Where the ship is steered: by the joystick while the battle is shown, or by the push with which a fight starts.
class MoveCtrl final : public BattleCtrl {
public:
    using BattleCtrl::BattleCtrl;

    void Enter() override;
    void Leave() override;
    void Destroy() override;

    // Zero lets the ship fight by itself.
    Vec3 MoveDir() const { return m_MoveDir; }
    void SetMoveDir(Vec3 dir) { m_MoveDir = dir; }

    // A push that fades out over `time` seconds. A joystick at rest does not cancel it.
    void SetForwardMoveDir(Vec3 dir, int rate, float time);

private:
    void OnPlayerMove(const PlayerMoveEventArgs& e);

    Vec3 m_MoveDir{0};
    Tween m_Tween;
    bool m_IsForwarding = false;
};

} // namespace Vantor
