/*
 * Drives the overlay form through the calls and events that the game uses, then advances time and
 * reads its nodes by name. The form is opened once for each test as a fixture member. The checks
 * sit between the moments when an animation or timer changes something, so the advanced times add
 * up across a test and must be altered together.
 */
#include "Engine/Animation/Animator.h"
#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/FormTest.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Fly/UIFlyForm.h"

namespace Vantor {
namespace {

class OverlayTest : public FormTest {
protected:
    bool IsShown(std::string_view name) const { return Named(m_Form, name).IsActiveInHierarchy(); }
    std::string TextOf(std::string_view name) const { return Named<Label>(m_Form, name).Text(); }

    Node& m_Form = Open(UIFormId::UIFlyForm);
};

TEST_F(OverlayTest, TheLastToastIsShownAndFadesWhileTheGameStandsStill)
{
    // With the scale at zero, the toast can fade only if it runs on unscaled time.
    Time::SetScale(0);
    UIHelper::Toast("First");
    UIHelper::Toast(LanguageKey::Common_text03, true);
    Advance(1s);
    EXPECT_EQ(TextOf("TxtM_ToastContent"), "Notice");
    EXPECT_EQ(Named<CanvasGroup>(m_Form, "Img_ToastBg").Alpha(), 1);
    Advance(2.7s);
    EXPECT_EQ(Named<CanvasGroup>(m_Form, "Img_ToastBg").Alpha(), 0);
}

TEST_F(OverlayTest, TheLoadingTextCyclesItsDots)
{
    UIHelper::ShowELoading(true, "Wait");
    Step();
    // The text is read before each advance, at 0, 540, 1080, 1620 and 2160 ms, so the fifth
    // reading shows the wrap to no dots.
    for (const char* text : {"Wait", "Wait.", "Wait..", "Wait...", "Wait"}) {
        EXPECT_EQ(TextOf("TxtM_EContent"), text);
        Advance(540ms);
    }
    UIHelper::HideELoading();
    Step();
    EXPECT_FALSE(IsShown("EasyLoading"));
}

TEST_F(OverlayTest, EachCurtainStepCancelsTheOneBefore)
{
    Animator& curtain = Named<Animator>(m_Form, "LoadingScene");
    UIFlyForm::Find()->PlayUpStartAni();
    Advance(100ms);
    UIFlyForm::Find()->PlayUpEndAni();
    Advance(300ms);
    EXPECT_EQ(curtain.CurrentState(), "anim_UIloadingsceneform_up_3");

    UIFlyForm::Find()->PlayDownStartAni();
    Advance(1s);
    EXPECT_EQ(curtain.CurrentState(), "anim_UIloadingsceneform_down_2");
    UIFlyForm::Find()->PlayDownEndAni();
    Advance(540ms);
    EXPECT_FALSE(IsShown("LoadingScene"));
}

TEST_F(OverlayTest, ANewPowerRestartsItsBannerButANewTaskDoesNot)
{
    // The first argument is the new power. The gain exceeds a 32-bit integer and is shortened: 3e9
    // / 1e6 gives 3000.0M.
    m_Events.Fire(PlayerCombatPowerSuccessEventArgs::Create(3'000'000'000, 0));
    m_Events.Fire(MainTaskFinishEventArgs::Create(20001));
    Advance(500ms);
    EXPECT_EQ(TextOf("TxtM_PowerAdd"), "+3000.0M");

    m_Events.Fire(PlayerCombatPowerSuccessEventArgs::Create(1000, 1200));
    m_Events.Fire(MainTaskFinishEventArgs::Create(-1));
    Advance(100ms);
    EXPECT_TRUE(IsShown("MainTaskFinish"));
    // This is 1000 ms after the first events but 500 ms after the second. The task banner has
    // ended on its first schedule, while the power banner, restarted with 1000 - 1200 = -200, is
    // still up.
    Advance(400ms);
    EXPECT_FALSE(IsShown("MainTaskFinish"));
    EXPECT_EQ(TextOf("TxtM_PowerReduce"), "-200");
    EXPECT_TRUE(IsShown("TxtM_PowerReduce"));
    EXPECT_FALSE(IsShown("TxtM_PowerAdd"));
    Advance(400ms);
    EXPECT_FALSE(IsShown("CombatPower"));
}

} // namespace
} // namespace Vantor
