#pragma once

#include "HotfixBusiness/Battle/Effect/BattleSoundCue.h"
#include "HotfixBusiness/Battle/Effect/EffectCtrl.h"
#include "HotfixBusiness/Battle/Effect/EffectParticleTrailPlayer.h"

namespace Vantor {

// What an effect is shown with.
struct EffectData {
    Ref<EffectCtrl> Ctrl;
    cfg::RowPtr<cfg::Effect_Type> EffectCfg;
    std::optional<Vec3> Pos;
    int TargetId = 0;
    float Scale = 1;
};

// An effect: it may keep its offset from a role, and hides itself when its time is up.
class DamageEffectEntity final : public EntityLogic {
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override { m_EffectPlayer.Disable(); }
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    EffectParticleTrailPlayer m_EffectPlayer;
    Ref<BattleSoundCue> m_Sound;
    Ref<EffectCtrl> m_Ctrl;
    Ref<EntityLogic> m_Followed;
    Vec3 m_DifPos{0};
    std::optional<int> m_KeepTime; // the milliseconds left, unless it stays until it is hidden
};

} // namespace Vantor
