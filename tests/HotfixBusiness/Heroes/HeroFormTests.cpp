#include "Engine/UI/Label.h"
#include "Engine/UI/RecyclingView.h"
#include "HotfixBusiness/Event/OverlayEvents.h"
#include "HotfixBusiness/Event/PartnerEvents.h"
#include "HotfixBusiness/FormTest.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/AttributeModule.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/PartnerModule.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/UI/Partner/PartnerWidgets.h"
#include "HotfixBusiness/UI/Partner/UIPartner_OverviewForm.h"
#include "HotfixBusiness/UI/Partner/UIPartner_RecruitForm.h"
#include "HotfixBusiness/UI/RedPoint/RedPointSystem.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>

namespace Vantor {
namespace {

using ::testing::HasSubstr;

constexpr int kMarlow = 6005;
constexpr int kAurel = 8006;
constexpr int kMarlowShards = 56005;

// A player at level 20 with some heroes, and the counts of their materials.
class HeroFormTest : public FormTest {
protected:
    HeroFormTest()
    {
        GetModule<UserInfoModule>().UpdateUserNumInfo(NumberInfoType::NIT_Level, 20);
        Own({{kMarlow, 1, 0}, {kAurel, 1, 0}});
    }

    struct Owned {
        int id, level, star, stage = 1;
    };

    static void Own(std::vector<Owned> heroes)
    {
        talvenor::HeroListResponse response;
        for (const Owned& hero : heroes) {
            HeroInfo& info = *response.add_maphero();
            info.set_id(hero.id);
            info.set_level(hero.level);
            info.set_star(hero.star);
            info.set_breakthrough(hero.stage);
        }
        GetModule<PartnerModule>().HeroListRes(response);
    }

    static void Hold(std::vector<std::pair<int, int64_t>> counts)
    {
        ItemListResponse response;
        for (const auto& [id, count] : counts) {
            ItemData& item = *response.add_mapitem();
            item.set_id(id);
            item.set_num(count);
        }
        GetModule<ItemModule>().ItemListRes(response);
    }

    static std::string TextOf(const Node& root, std::string_view name) { return Named<Label>(root, name).Text(); }
};

// Levels 1 to 5 cost 2, 3, 5, 6 and 7 of the material; the first stage ends at level 10.
TEST_F(HeroFormTest, TheLevelUpButtonOffersTheLargestStepThatTheMaterialAndTheCapsAllow)
{
    struct Case {
        int level;
        int64_t material;
        int levels;
        std::string caption;
    };
    const std::vector<Case> cases = {
        {1, 5000, 5, "Level up +5"}, // ten would pass the stage's cap, and the largest step is never offered
        {1, 0, 1, "Level up +1"},    // nothing: the step that the caption shows, not the one before
        {1, 10, 1, "Level up +1"},   // enough for three levels
        {6, 5000, 1, "Level up +1"}, // five more would pass the stage's cap
    };
    Node& form = Open(UIFormId::UIPartner_InfoForm, GetModule<PartnerModule>().GetHeroIds(kMarlow));
    UIPartner_SetUpButton& button = Named<UIPartner_SetUpButton>(form, "UIPartnerSetUpButton_Item");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.caption + " at level " + std::to_string(test.level));
        Own({{kMarlow, test.level, 0}});
        Hold({{ItemIds::kBread, test.material}});
        button.SetPartnerInfoShow(GetModule<PartnerModule>().GetHeroIds(kMarlow));
        EXPECT_EQ(button.LevelsOfNextPress(), test.levels);
        EXPECT_EQ(TextOf(button.GetNode(), "TxtM_Caption"), test.caption);
    }

    Own({{kMarlow, 10, 0}});
    button.SetPartnerInfoShow(GetModule<PartnerModule>().GetHeroIds(kMarlow));
    EXPECT_EQ(TextOf(button.GetNode(), "TxtM_Caption"), "Breakthrough");

    Own({{kMarlow, 100, 0, 11}});
    button.SetPartnerInfoShow(GetModule<PartnerModule>().GetHeroIds(kMarlow));
    EXPECT_TRUE(Named(button.GetNode(), "TxtM_Max").IsActive());
    EXPECT_FALSE(Named(button.GetNode(), "TxtM_Caption").IsActive());
    EXPECT_FALSE(Named<UIButtonSuper>(button.GetNode(), "Btn_SetUp").IsInteractable());
}

// The reply may come before the result form has loaded; it must still show the step that was made.
TEST_F(HeroFormTest, AStarUpShowsTheStarItWasMadeFromAndTheTopStarShowsMax)
{
    Own({{kMarlow, 1, 24}});
    Hold({{kMarlowShards, 100}});
    Node& form = Open(UIFormId::UIPartner_InfoForm, GetModule<PartnerModule>().GetHeroIds(kMarlow));
    Named<UIButtonSuper>(form, "Btn_Pata").onClick();
    Named<UIButtonSuper>(form, "Btn_UpStar").onClick();
    talvenor::HeroUpStarRequest request;
    request.set_id(kMarlow);
    GetModule<PartnerModule>().HeroUpStarRes(request);
    Step(5);

    const Ref<UIFormLogic> result = UIExtension::GetUIForm(UIFormId::UIPartner_UpStarSucceedForm);
    ASSERT_TRUE(result);
    EXPECT_EQ(TextOf(result->GetNode(), "TxtM_SkillLevel"), "Lv.25");
    EXPECT_EQ(TextOf(form, "TxtM_SkillLevel"), "MAX");
    EXPECT_TRUE(Named(form, "Rect_Max").IsActive());
    EXPECT_FALSE(Named(form, "Rect_StartUpStar").IsActive());
}

// The shard's name comes with a blank after it, which the words around it must not leave before a mark.
TEST_F(HeroFormTest, TooFewShardsForAStarAreToldInOneLineWithoutAStrayBlank)
{
    Hold({{kMarlowShards, 0}});
    const auto& toasts = Collect<UIToastEventArgs>();
    Node& form = Open(UIFormId::UIPartner_InfoForm, GetModule<PartnerModule>().GetHeroIds(kMarlow));
    Named<UIButtonSuper>(form, "Btn_Pata").onClick();
    Named<UIButtonSuper>(form, "Btn_UpStar").onClick();
    Step();

    ASSERT_EQ(toasts.size(), 1U);
    const std::string shown = std::regex_replace(toasts[0].Text, std::regex("<[^>]*>"), "");
    EXPECT_THAT(shown, HasSubstr("Not enough Marlow Shard"));
    EXPECT_FALSE(std::regex_search(shown, std::regex(R"(\s[.,:;!?])"))) << shown;
    EXPECT_FALSE(UIExtension::HasUIForm(UIFormId::UIPartner_UpStarSucceedForm));
}

// After a merge the list holds every hero again, also when it was the shorter list of replacement mode.
// Only heroes of the line-up count for levelling, so the badge follows the line-up without any item changing.
TEST_F(HeroFormTest, TheLevelBadgeFollowsTheLineUp)
{
    RedPointSystem::Instance().InitRedPointTreeNode();
    const auto badge = [] {
        return RedPointSystem::Instance().GetLastNode(RedPointConst::MainPartnerOverviewCellUpLevel)->PointNum();
    };
    Hold({{ItemIds::kBread, 100}});
    Step();
    EXPECT_EQ(badge(), 0);

    talvenor::HeroBattleRequest placed;
    placed.set_pos(1);
    placed.set_id(kMarlow);
    placed.set_schemeid(1);
    GetModule<PartnerModule>().HeroBattleRes(placed);
    Step();
    EXPECT_EQ(badge(), 1);
}

TEST_F(HeroFormTest, TheOverviewShowsTheWholeListAfterARebuildInReplacementMode)
{
    Own({{kMarlow, 1, 0}, {kAurel, 1, 0}});
    Node& form = Open(UIFormId::UIPartner_OverviewForm, false);
    RecyclingGrid& grid = Named<RecyclingGrid>(form, "VGridV_Heroes");
    EXPECT_EQ(grid.Count(), 2);

    GameEntry::Event().FireNow(HeroFragmentMergeSuccessEventArgs::Create());
    EXPECT_EQ(grid.Count(), std::ssize(GetModule<PartnerModule>().listPartnerData));
    EXPECT_GT(grid.Count(), 2);
}

TEST_F(HeroFormTest, ADrawShowsANewHeroByNameAndItsSecondCardAsShards)
{
    constexpr int kNewHeroCard = 47006;
    constexpr int kOwnedHeroCard = 46005;
    Node& form = Open(UIFormId::UIPartner_RecruitForm);
    std::vector<ItemData> drawn(3);
    drawn[0].set_id(kNewHeroCard);
    drawn[1].set_id(kNewHeroCard);
    drawn[2].set_id(kOwnedHeroCard);
    for (ItemData& item : drawn) {
        item.set_num(1);
    }
    form.Get<UIPartner_RecruitForm>()->OnHeroChangeItem(drawn);
    Step(2);

    const std::vector<Ref<RecyclingCell>> cells = Named<RecyclingGrid>(form, "VGridV_Items").ShownCells();
    ASSERT_EQ(cells.size(), 3U);
    const auto showsShards = [&](int index) { return Named(cells[index]->GetNode(), "Rect_Shard").IsActive(); };
    EXPECT_FALSE(showsShards(0));
    EXPECT_TRUE(showsShards(1));
    EXPECT_TRUE(showsShards(2));
}

// The line-up's bonus lists every attribute that its heroes add, each with its value: the attack speed that one adds
// as a bonus beside its health, and the combo of another's stars.
TEST_F(HeroFormTest, TheLineUpBonusShowsAValueOnEveryLine)
{
    AttributeListResponse response;
    SourceAttributeData& source = *response.add_mapsourceattributedata();
    source.set_source(AST_HeroBattle);
    for (const auto& [type, value] : {std::pair{cfg::EAttributeType::Hp, 1200.0},
                                      {cfg::EAttributeType::AtkSpeedAdd, 300.0},
                                      {cfg::EAttributeType::Combo, 280.0}}) {
        AttributeData& line = *source.add_mapattribute();
        line.set_attributetype(static_cast<int>(type));
        line.set_value(value);
    }
    GetModule<AttributeModule>().OnAttributeListRes(response);
    Node& form = Open(UIFormId::UIPartner_BattleAttributeForm);
    Step(2);

    std::map<std::string, std::string> shown;
    for (const char* list : {"HGridV_Base", "HGridV_Advanced"}) {
        for (const Ref<RecyclingCell>& cell : Named<RecyclingGrid>(form, list).ShownCells()) {
            shown[TextOf(cell->GetNode(), "TxtM_Attri")] = TextOf(cell->GetNode(), "TxtM_Val");
        }
    }
    EXPECT_EQ(shown, (std::map<std::string, std::string>{
                         {"Health", "1200"}, {"Attack Speed Bonus", "3%"}, {"Combo", "2.8%"}}));
}

// The sign-in's cards come one after another; one that fails to load must not hold back those after it.
TEST_F(HeroFormTest, ASignInCardThatFailsToLoadLetsTheNextCardsCome)
{
    const auto grant = [](int card) {
        AddItemResponse response;
        response.set_reason(ChangeItemReason::Activity);
        ItemData& item = *response.add_maprwaitem();
        item.set_id(card);
        item.set_num(1);
        GetModule<ItemModule>().AddItemRes(response);
    };
    const std::string form = WriteAsset(AssetUtility::UI::GetUIFormAsset("UIPartner_NewTotalForm"), "{broken");
    grant(47006);
    Advance(1s);
    EXPECT_FALSE(TakeErrors().empty());
    std::filesystem::remove(m_Temp.Path() / "assets" / form);

    grant(45003);
    Advance(1s);
    EXPECT_TRUE(UIExtension::HasUIForm(UIFormId::UIPartner_NewTotalForm));
    EXPECT_TRUE(GetModule<PartnerModule>().IsGetHeroInfo(7006) && GetModule<PartnerModule>().IsGetHeroInfo(5003));
}

// A set is covered until one of its members meets its star, and ready once all do.
TEST_F(HeroFormTest, TheSetsPageTellsWhichSetsCanGrow)
{
    Own({{3001, 1, 0}, {3002, 1, 0}, {4003, 1, 0}, {kMarlow, 1, 0}, {kAurel, 1, 0}});
    Node& form = Open(UIFormId::UIPartner_OverviewForm, true);
    Named<UIButtonSuper>(form, "Btn_Pata").onClick();
    Step(5);
    const std::vector<Ref<RecyclingCell>> cells = Named<RecyclingGrid>(form, "VGridV_GraphCell").ShownCells();
    ASSERT_EQ(cells.size(), 3U);

    struct Case {
        bool covered, ready;
        std::string bonus;
    };
    const std::vector<Case> cases = {
        {false, true, "Health Bonus +0%"},  // every member there
        {true, false, "Defence Bonus +0%"}, // nobody
        {false, false, "Attack Bonus +0%"}, // two of four
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].bonus);
        const Node& cell = cells[i]->GetNode();
        EXPECT_EQ(Named(cell, "Img_Mask").IsActive(), cases[i].covered);
        EXPECT_EQ(Named(cell, "Img_Attri").IsActive(), cases[i].ready);
        EXPECT_EQ(TextOf(cell, "TxtM_CurrentProperties"), cases[i].bonus);
    }
}

} // namespace
} // namespace Vantor
