/*
 * Keeps the player's level, experience bar and combat power in step with the user module. Opening
 * draws all three; afterwards events redraw the part they concern, and a level-up also plays an
 * effect and a sound. The level row held in play gives the bar its full length, so ShowLevel
 * fetches it before the experience is drawn. Under the GM setting, repeated taps on the head open
 * the GM form and the debugger window.
 */
#include "HotfixBusiness/UI/Main/PlayerInfo.h"

#include "Engine/Animation/Animator.h"
#include "Framework/Debugger/DebuggerComponent.h"
#include "HotfixBusiness/Event/ItemEvents.h"
#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixFramework.Runtime/Sound/SoundComponentExtension.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"
#include "Main.Runtime/Settings/VantorSettingsUtils.h"

namespace Vantor {
namespace {

constexpr int kLevelUpSound = 5102;
constexpr int kTapsForConsole = 5;

} // namespace

VANTOR_CLASS(PlayerInfo);

void PlayerInfo::OnInit(const UserData& userData)
{
    UISubView::OnInit(userData);
    if (VantorSettingsUtils::IsGM()) {
        m_Btn_Icon->onClick.Add(this, &PlayerInfo::OnClickHead);
    }
}

void PlayerInfo::OnOpen(const UserData& userData)
{
    UISubView::OnOpen(userData);
    ShowLevel();
    SetPowerVal();
}

void PlayerInfo::OnRegisterEvent()
{
    EventComponent& events = GameEntry::Event();
    events.Subscribe<PlayerUpLevelSuccessEventArgs>(this, &PlayerInfo::OnPlayerUpLevelSuccess);
    events.Subscribe<ItemHeroInfoExpEventArgs>(this, &PlayerInfo::OnPlayerExpSuccess);
    events.Subscribe<PlayerCombatPowerSuccessEventArgs>(this, &PlayerInfo::SetPowerVal);
}

void PlayerInfo::ShowLevel()
{
    const int level = GetModule<UserInfoModule>().UserLevel();
    play = GameEntry::Tables().TbPlay_Level().GetOrDefault(level);
    m_TxtM_Lv->SetText(Localize(LanguageKey::Show_Text_10123, level));
    OnPlayerExpSuccess();
}

void PlayerInfo::PlayerPowetnum(int64_t exp)
{
    if (play) {
        m_TxtM_PowetNum->SetText(Localize(LanguageKey::Common_text24, exp, play->Exp));
        // Dividing by at least 1 keeps a row with Exp 0 from causing a division by zero. With 150
        // of 600 points a quarter of the bar is filled.
        m_ImgS_Icon->SetFillAmount(static_cast<float>(exp) / static_cast<float>(std::max<int64_t>(play->Exp, 1)));
    }
}

void PlayerInfo::SetPowerVal()
{
    m_TxtM_Power->SetText(UIHelper::ToUnitString(GetModule<UserInfoModule>().CombatPower()));
}

void PlayerInfo::OnPlayerUpLevelSuccess()
{
    ShowLevel();
    m_Rect_Effectlevelup->SetActive(true);
    m_Rect_Effectlevelup->Get<Animator>()->Play("anim_UIlevelup");
    SoundComponentExtension::PlayUISound(kLevelUpSound);
    // Not awaited: the handler returns while the effect plays, and the node is hidden one second
    // later.
    EffectEnd();
}

void PlayerInfo::OnPlayerExpSuccess()
{
    PlayerPowetnum(GetModule<UserInfoModule>().LevelExp());
}

Task<> PlayerInfo::EffectEnd()
{
    co_await Delay(1s);
    m_Rect_Effectlevelup->SetActive(false);
}

void PlayerInfo::OnClickHead()
{
    // Taps add up without a time limit and across openings. The fifth sets the count back to 0, so
    // five more are needed for the next time.
    if (++m_ClickTime >= kTapsForConsole) {
        m_ClickTime = 0;
        UIExtension::OpenUIForm(UIFormId::UIGMForm);
        GameEntry::Debugger().SetActiveWindow(true);
    }
}

} // namespace Vantor
