/*
 * Checks what the fight's forms show, partly against a running battle and partly by feeding
 * widgets their numbers directly. OpenFight opens the main form, and Part or At picks out a widget
 * of it by name or by path. Both look the form up anew at every call, so they also work after it
 * was closed and opened again. DungeonFormTest has its battle shown before the test starts, while
 * the reward test needs no battle, as it calls a static function on a table row made by hand.
 */
#include "Engine/UI/Canvas.h"
#include "HotfixBusiness/BattleFlow/BattleFlowTest.h"
#include "HotfixBusiness/Module/BattleDungeonModule.h"
#include "HotfixBusiness/UI/Dungeon/DungeonForms.h"
#include "HotfixBusiness/UI/Fight/FightWidgets.h"
#include "HotfixBusiness/UI/Fight/SkillBar.h"
#include "HotfixBusiness/UI/Fight/UIFightForm.h"
#include "HotfixBusiness/UI/Fight/UIFight_HUDUIForm.h"

namespace Vantor {
namespace {

class FightFormTest : public BattleFlowTest {
protected:
    UIFightForm& OpenFight()
    {
        Open(UIFormId::UIFightForm);
        Step(2);
        return *UIFightForm::Find();
    }

    template <typename T = RectNode>
    T& Part(std::string_view name)
    {
        return Named<T>(UIFightForm::Find()->GetNode(), name);
    }

    // A full path tells apart nodes that share a name, such as the Fill of the boss panel and that
    // of the dungeon progress.
    template <typename T>
    T& At(std::string_view path)
    {
        return *UIFightForm::Find()->GetNode().Find(path)->Get<T>();
    }
};

TEST_F(FightFormTest, TheBossPanelShowsWholePercentsAndTrailsOnlyLosses)
{
    StartMainLine(2);
    Show();
    OpenFight();
    BossInfo& panel = Part<BossInfo>("BossInfo_Item");
    const auto fills = [&] {
        const auto percent = [&](std::string_view bar) {
            return std::lround(100 * At<Image>(Format("Main/Rect_Top/BossInfo_Item/Hp/{0}", bar)).FillAmount());
        };
        return Format("{0} {1} {2}", Part<Label>("TxtM_HpProgress").Text(), percent("Fill"), percent("Fade"));
    };
    // The arguments are the new value, the old one and the maximum. The text drops fractions, so
    // 99.9 reads 99%, while the bars are rounded here and give 100; 4 of 1000 gives 0 in both.
    panel.OnHpChange(999, 1000, 1000);
    EXPECT_EQ(fills(), "99% 100 100");
    Advance(300ms);
    panel.OnHpChange(4, 999, 1000);
    Advance(300ms);
    EXPECT_EQ(fills(), "0% 0 0");
    panel.OnHpChange(500, 4, 1000);
    Advance(300ms);
    EXPECT_EQ(fills(), "50% 50 0") << "a heal leaves the trailing bar behind";
}

TEST_F(FightFormTest, TheShipsBarChangesColourJustBelowItsThresholds)
{
    const Node& hud = Open(UIFormId::UIFight_HUDUIForm);
    UIHPBar& bar = Named<UIHPBar>(hud, "Ship");
    bar.Init();
    // The pairs 71 and 70, 20 and 19 enclose the changes: 70 already has the second sprite, 20
    // still has it.
    const struct {
        double hp;
        const char* sprite;
    } cases[] = {
        {100, "zxgk_Bloodbar_fc_1"}, {71, "zxgk_Bloodbar_fc_1"}, {70, "zxgk_Bloodbar_fc_2"},
        {20, "zxgk_Bloodbar_fc_2"},  {19, "zxgk_Bloodbar_fc_3"}, {0, "zxgk_Bloodbar_fc_3"},
    };
    for (const auto& [hp, sprite] : cases) {
        // New and old are equal, so there is no loss to show; with a maximum of 100 the value is
        // the percentage.
        bar.OnHpChange(hp, hp, 100);
        Step();
        EXPECT_EQ(Named<Image>(bar.GetNode(), "Fill").GetSprite()->name, sprite) << hp << " of 100";
    }
}

TEST_F(FightFormTest, TheLevelsNameStaysInViewAboveTheBossButton)
{
    StartMainLine(2);
    // A full kill count brings up the boss button, and it is set before the form opens.
    SetProgress(m_Battle->BattleMainCfg->MonsNumber);
    Show();
    UIFightForm& form = OpenFight();
    ASSERT_TRUE(Part("Rect_BattleBoss").IsActive());
    EXPECT_TRUE(Part("TxtM_Level").IsActive());
    // Both are measured in the form's space; otherwise they could not be compared.
    const Rect name = Part("TxtM_Level").RectIn(form.GetNode());
    const Rect button = Part("Rect_BattleBoss").RectIn(form.GetNode());
    EXPECT_FALSE(name.Overlaps(button)) << "the button must not hide the level's name";
}

TEST_F(FightFormTest, AShipButtonForgetsTheSkillsOfASunkShipAndFindsTheNextShips)
{
    StartMainLine(1);
    Show();
    OpenFight();
    const Ref<SkillBtn> button = Part<SkillBtn>("SkillBtn_01");
    ASSERT_TRUE(Part("Img_SkillCD").IsActive());

    Slay(Ship());
    Step(3); // each update reads the cool-downs of the released skill, were it still known
    ASSERT_TRUE(StepUntil([this] { return Ctrl<RoleCtrl>().HasLivingShip(); }));
    Step(3);
    Ctrl<RoleCtrl>().GetPlayerShipEntity()->GetSkillMgr()->Update(0);
    EXPECT_TRUE(button->IsActive());
    EXPECT_LE(Part<Image>("Img_SkillCD").FillAmount(), 1.0f);
}

TEST_F(FightFormTest, AFadeCutShortByACloseLeavesTheNextOpeningWithItsControls)
{
    StartMainLine(1);
    Show();
    UIFightForm& form = OpenFight();
    form.DoFade(0);
    Advance(100ms);
    UIExtension::CloseUIForm(UIFormId::UIFightForm);
    Step(2);
    OpenFight();
    // Long enough for a fade left over from the first opening to show its effect.
    Advance(1s);
    EXPECT_TRUE(Part("Main").IsActive());
    EXPECT_EQ(Part<CanvasGroup>("Main").Alpha(), 1);
}

class DungeonFormTest : public FightFormTest {
protected:
    DungeonFormTest()
    {
        GetModule<BattleDungeonModule>().BattleDungeonId = 101;
        GetModule<BattleDungeonModule>().BattleDungeonLevel = 1;
        Create(EBattleMode::Dungeon);
        Show();
    }
};

TEST_F(DungeonFormTest, WaveMarksSpreadEvenlyAndTheLastWaveShowsTheBoss)
{
    UIFightForm& form = OpenFight();
    std::string marks;
    for (int i = 1; i <= 4; ++i) {
        const RectNode& mark = Part(Format("Mark{0}", i));
        marks += mark.IsActive() ? Format("{0} ", mark.AnchoredPosition().x) : "- ";
    }
    // Three waves need two marks, at one and two thirds: 85 and 170. The spare marks are off.
    EXPECT_EQ(marks, "85 170 - - ");
    EXPECT_TRUE(Part("BattleProgress_Item").IsActive());
    form.SetDungeonProgress(2, 3);
    // In wave 2 of 3 one wave is done, so the bar stands at (2 - 1) / 3.
    EXPECT_NEAR(At<Image>("Main/Rect_Top/BattleProgress_Item/Rect_DungeonProgress/Fill").FillAmount(), 1 / 3.0, 1e-6);
    form.SetDungeonProgress(3, 3);
    EXPECT_FALSE(Part("BattleProgress_Item").IsActive());
    EXPECT_TRUE(Part("BossInfo_Item").IsActive());
}

TEST_F(DungeonFormTest, OnlyAFailFormLeftWithoutARetryEndsTheRun)
{
    const auto& exits = Collect<BattleDungeonExitEventArgs>();
    const auto& retries = Collect<BattleDungeonRetryEventArgs>();
    // The first round closes the form, the second taps retry. Counting after both also shows that
    // a retry, which closes the form too, sends no exit.
    for (const bool retry : {false, true}) {
        Open(UIFormId::UIFight_BattleFailForm, FailSource{FailSource::kDungeon});
        Step(2);
        const Ref<UILocalForm> form = UIExtension::GetUIForm<UILocalForm>(UIFormId::UIFight_BattleFailForm);
        if (retry) {
            Tap(Named(form->GetNode(), "Btn_Retry").ScreenCenter());
        } else {
            form->Close();
        }
        Step(2);
        EXPECT_FALSE(UIExtension::HasUIForm(UIFormId::UIFight_BattleFailForm));
    }
    EXPECT_EQ(exits.size(), 1);
    EXPECT_EQ(retries.size(), 1);
}

TEST(DailyDungeonTest, FirstAndRepeatRewardsMergeUnlessTheLastStepIsNext)
{
    cfg::Battle_Dungeon level;
    level.FirstReward = {cfg::ItemNeed{}, cfg::ItemNeed{}};
    level.FirstReward[0].ItemId = 10001, level.FirstReward[0].Num = 50;
    level.FirstReward[1].ItemId = 10002, level.FirstReward[1].Num = 5;
    level.Reward = {cfg::ItemNeed{}};
    level.Reward[0].ItemId = 10002, level.Reward[0].Num = 100;
    const auto text = [](const std::vector<GoodsData>& list) {
        std::string out;
        for (const GoodsData& goods : list) {
            out += Format("{0}x{1} ", goods.ItemId, goods.Count);
        }
        return out;
    };
    // Item 10002 is in both lists and becomes one entry of 5 + 100 = 105; with the flag set, the
    // first rewards are left out altogether.
    EXPECT_EQ(text(UIDungeon_DailyItem::Rewards(level, false)), "10001x50 10002x105 ");
    EXPECT_EQ(text(UIDungeon_DailyItem::Rewards(level, true)), "10002x100 ");
}

} // namespace
} // namespace Vantor
