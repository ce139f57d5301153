/*
 * Runs the screen shown during sleep mode and decides when the player may leave it. A timer of one
 * second redraws the clock, the battery and the moving dots, while the level text changes only on
 * opening and when a main level is passed. The slider works through three callbacks: dragging
 * resizes the fill, and letting go either leaves sleep mode or sends the knob back to the start.
 */
#include "HotfixBusiness/UI/Sleep/UISleepModeForm.h"

#include "Engine/Platform/Device.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/BattleModule.h"
#include "HotfixBusiness/Module/InputModule.h"
#include "HotfixBusiness/Utils/Localize.h"

namespace Vantor {
namespace {

constexpr int kMostDots = 3;
constexpr float kEmptyFillWidth = 70;
constexpr float kFullFillWidth = 396;
constexpr float kOpensAt = 0.95f;
constexpr Milliseconds kSpringsBack = 300ms;

} // namespace

VANTOR_CLASS(UISleepModeForm);

void UISleepModeForm::OnInit(const UserData& userData)
{
    UILocalForm::OnInit(userData);
    // A new touch stops the spring back, which would otherwise go on pulling the knob away from
    // the finger.
    m_SliderS_Lock->OnPointDown = [this] { Tweens::Kill(m_SliderS_Lock); };
    m_SliderS_Lock->OnPointUp = [this] { OnLetGo(); };
    m_SliderS_Lock->onValueChanged.Add(this, &UISleepModeForm::OnSlide);
}

void UISleepModeForm::OnOpen(const UserData& userData)
{
    UILocalForm::OnOpen(userData);
    m_SliderS_Lock->SetValue(0);
    m_ProIndex = 0;
    ShowLevel();
    m_Timer = GameEntry::Timer().AddRepeatedTimer(this, 1s, TimerComponent::kEndless, [this] { Refresh(); });
    Refresh();
}

void UISleepModeForm::OnClose(bool isShutdown, const UserData& userData)
{
    UILocalForm::OnClose(isShutdown, userData);
    GameEntry::Timer().CancelTimer(m_Timer);
}

void UISleepModeForm::OnRegisterEvent()
{
    GameEntry::Event().Subscribe<BattleMainLevelPassEventArgs>(this, &UISleepModeForm::ShowLevel);
}

void UISleepModeForm::ShowLevel()
{
    const int id = GetModule<BattleModule>().GetMainBattleLevelId();
    if (const auto level = GameEntry::Tables().TbBattle_Main().GetOrDefault(id)) {
        m_TxtM_Level->SetText(Format("{0}-{1}", level->Id, Localize(level->Name)));
    }
}

void UISleepModeForm::Refresh()
{
    m_TxtM_Time->SetText(Device().LocalTime().ToText("HH:mm"));
    m_TxtM_Battery->SetText(Format("{0}%", std::lround(Device().BatteryLevel() * 100)));
    // Runs 1, 2, 3, 0 and round again. OnOpen sets 0 and refreshes at once, so the first text has
    // one dot.
    m_ProIndex = (m_ProIndex + 1) % (kMostDots + 1);
    m_TxtM_Progress->SetText(Localize(LanguageKey::Show_Text_10078) + std::string(m_ProIndex, '.'));
}

void UISleepModeForm::OnSlide(float value)
{
    // At 0.1 the width would be 39.6, so it is held at 70; the fill starts to grow at about 0.18.
    m_Rect_Fill->SetWidth(std::max(value * kFullFillWidth, kEmptyFillWidth));
}

void UISleepModeForm::OnLetGo()
{
    if (m_SliderS_Lock->Value() >= kOpensAt) {
        GetModule<InputModule>().LeaveSleep();
    } else {
        Tweens::Slide(m_SliderS_Lock, 0, kSpringsBack);
    }
}

} // namespace Vantor
