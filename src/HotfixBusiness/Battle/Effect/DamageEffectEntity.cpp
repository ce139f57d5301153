/*
 * Places an effect from its EffectData, starts its particles and sound, and then on each update
 * moves it with its target and counts down its time. When that runs out, the effect asks its
 * EffectCtrl to hide it.
 */
#include "HotfixBusiness/Battle/Effect/DamageEffectEntity.h"

#include "HotfixBusiness/Battle/Role/BattleMathHelper.h"
#include "HotfixCommon/Utility/TransformExtension.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {

void DamageEffectEntity::OnInit(const UserData& userData)
{
    m_EffectPlayer.Init(GetNode());
    m_Sound = Get<BattleSoundCue>();
}

void DamageEffectEntity::OnShow(const UserData& userData)
{
    const EffectData& data = userData.Get<EffectData>();
    Node& node = GetNode();
    TransformExtension::ResetLocalTransform(node);
    node.SetLocalScale(Vec3(data.Scale));
    if (data.Pos) {
        node.SetPosition(*data.Pos);
    }
    m_Ctrl = data.Ctrl;
    // An ExistTime of 0 means no limit.
    m_KeepTime = data.EffectCfg->ExistTime == 0 ? std::nullopt : std::optional(data.EffectCfg->ExistTime);
    m_Followed = data.EffectCfg->IsFollow ? GameEntry::Entity().GetEntity(data.TargetId) : nullptr;
    if (m_Followed) {
        // Needs the position set above. A role at 5 and an effect at 7 give -2, so when the role
        // reaches 8 the effect goes to 8 - (-2) = 10.
        m_DifPos = m_Followed->GetNode().Position() - node.Position();
    }
    m_EffectPlayer.Enable();
    if (m_Sound) {
        m_Sound->Play();
    }
}

void DamageEffectEntity::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    if (m_Followed) {
        GetNode().SetPosition(m_Followed->GetNode().Position() - m_DifPos);
    }
    if (m_KeepTime && (*m_KeepTime -= WholeMilliseconds(elapseSeconds)) <= 0) {
        m_Ctrl->HideEffect(Id());
    }
}

} // namespace Vantor
