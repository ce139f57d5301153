#include "HotfixBusiness/UI/Main/UnlockFunctionForm.h"

#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/Guide/GuideManager.h"
#include "HotfixBusiness/UI/Main/UIMainForm.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/Sound/SoundComponentExtension.h"

namespace Vantor {
namespace {

enum class FlyTo { Ship = 101, Heroes, Dungeon, BattleHome, Offline, AutoFurnace };

constexpr int kUnlockSound = 5103;
constexpr float kLandedScale = 0.7f;

} // namespace

VANTOR_CLASS(UnlockFunctionForm);

void UnlockFunctionForm::OnCreate()
{
    UILocalForm::OnCreate();
    m_BgCanvasGroup = m_Rect_Bg->Get<CanvasGroup>();
    m_TransIcon = m_Img_Icon->GetNode();
    m_DefaultIconPos = m_Img_Icon->GetRect().AnchoredPosition();
}

void UnlockFunctionForm::OnOpen(const UserData& userData)
{
    UILocalForm::OnOpen(userData);
    m_Cfg = userData.Get<cfg::RowPtr<cfg::FunctionUnlock>>();

    // The last showing may have closed in the middle of its fade.
    Tweens::KillBelow(*m_Rect_Main);
    m_BgCanvasGroup->SetAlpha(1);
    m_TxtM_FunctionName->SetActive(true);
    m_TransIcon->SetActive(true);
    m_TransIcon->SetLocalScale(Vec3(1));
    m_Img_Icon->GetRect().SetAnchoredPosition(m_DefaultIconPos);
    // A function whose row names a guide leads into it, and the banner holds the screen until the guide starts. One
    // without, such as those that come with a stage or a level, finds the captain busy elsewhere: his taps go on to
    // what lies beneath, as to the card of a piece just forged.
    GetCanvasGroup()->SetBlocksTouches(m_Cfg->Guide != 0);

    SetUnlockUI();
    SoundComponentExtension::PlayUISound(kUnlockSound);
    PlayEffect();
}

void UnlockFunctionForm::SetUnlockUI()
{
    if (!m_Cfg->Icon.empty()) {
        SetSpriteExtensions::SetSpriteByName(m_Img_Icon, "UnlockFunction", m_Cfg->Icon);
    }
    if (!m_Cfg->FunctionName.empty()) {
        m_TxtM_FunctionName->SetTextKey(m_Cfg->FunctionName);
    }
}

Task<> UnlockFunctionForm::PlayEffect()
{
    const CancellationToken open = WhileOpen();
    co_await DelayUnscaled(1s, open);
    m_TxtM_FunctionName->SetActive(false);
    Tweens::Fade(m_BgCanvasGroup, 0, 1s).Unscaled();
    if (const Ref<RectNode> target = GetTarget()) {
        co_await Tweens::Join({Tweens::Move(m_TransIcon, target->Position(), 800ms).SetEase(Ease::Linear),
                               Tweens::Scale(m_TransIcon, Vec3(kLandedScale), 1s).SetEase(Ease::Linear)});
        m_TransIcon->SetActive(false);
        co_await DelayUnscaled(100ms, open);
    }
    CheckClose();
}

Ref<RectNode> UnlockFunctionForm::GetTarget() const
{
    const Ref<UIMainForm> main = UIMainForm::Find();
    if (!main) {
        return nullptr;
    }
    switch (static_cast<FlyTo>(m_Cfg->FlyTo)) {
    case FlyTo::Ship: return main->ShipBtn()->GetRect();
    case FlyTo::Heroes: return main->HeroBtn()->GetRect();
    case FlyTo::Dungeon: return main->DungeonBtn()->GetRect();
    case FlyTo::BattleHome: return main->BattleHomeBtn()->GetRect();
    case FlyTo::Offline: return main->OfflineBtn();
    case FlyTo::AutoFurnace: return main->FurnaceAutoBtn();
    }
    return nullptr;
}

void UnlockFunctionForm::CheckClose()
{
    Close();
    GameEntry::Event().Fire(UnlockFunctionEventArgs::Create(m_Cfg->ID));
    if (m_Cfg->Guide != 0) {
        GuideManager::Instance().CheckStartGuide(m_Cfg->Guide);
    }
}

} // namespace Vantor
