/*
 * Draws a warning area whose inner sprite grows until the warning time is over, keeps it full for
 * the delay and then hides the entity through its WarningCtrl. OnInit finds the two sprites that
 * the other methods draw with. OnShow takes over the SceneWarningInfo and sets the full size, and
 * OnUpdate advances the clock and gives SetFill a share from 0 to 1.
 */
#include "HotfixBusiness/Battle/Effect/WarningEntity.h"

#include "HotfixBusiness/Battle/Effect/BattleSoundCue.h"
#include "HotfixBusiness/Battle/IBattleMgr.h"
#include "HotfixBusiness/Battle/Role/BattleMathHelper.h"
#include "HotfixCommon/Utility/TransformExtension.h"

namespace Vantor {
namespace {

constexpr int kCircle = 101;
constexpr int kRectangle = 102;

} // namespace

void WarningEntity::OnInit(const UserData& userData)
{
    m_SpriteBg = TransformExtension::FindChildComponent<SpriteRenderer>(GetNode(), "icon/sprite1");
    m_SpriteScale = TransformExtension::FindChildComponent<SpriteRenderer>(GetNode(), "icon/sprite2");
}

void WarningEntity::OnShow(const UserData& userData)
{
    m_Info = userData.Get<SceneWarningInfo>();
    m_CurTime = 0;
    GetNode().SetPosition(m_Info.Position);
    GetNode().SetForward(m_Info.Dir);
    // A rectangle sizes its background sprite, while a circle scales the whole node, which is why
    // SetFill gives a circle the bare share.
    if (m_Info.WarningId == kRectangle) {
        m_SpriteBg->SetSize({m_Info.Scale.at(0), m_Info.Scale.at(1)});
    } else if (m_Info.WarningId == kCircle) {
        GetNode().SetLocalScale(Vec3(m_Info.Scale.at(0)));
    }
    SetFill(0);
    if (const auto sound = Get<BattleSoundCue>(); sound && m_Info.Ctrl->BattleMgr().IsEnter) {
        sound->Play();
    }
}

void WarningEntity::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    m_CurTime += WholeMilliseconds(elapseSeconds);
    // With a WarningTime of 1000 and a Delay of 200, the fill is 0.5 at 500 ms, 1 from 1000 ms on,
    // and the entity goes at 1200 ms.
    if (m_CurTime - m_Info.WarningTime >= m_Info.Delay) {
        return m_Info.Ctrl->HideWarning(Id());
    }
    SetFill(m_CurTime < m_Info.WarningTime ? static_cast<float>(m_CurTime) / static_cast<float>(m_Info.WarningTime)
                                           : 1);
}

void WarningEntity::SetFill(float fill) const
{
    if (m_Info.WarningId == kRectangle) {
        m_SpriteScale->SetSize({m_Info.Scale.at(0), fill * m_Info.Scale.at(1)});
    } else if (m_Info.WarningId == kCircle) {
        m_SpriteScale->GetNode().SetLocalScale(Vec3(fill));
    }
}

} // namespace Vantor
