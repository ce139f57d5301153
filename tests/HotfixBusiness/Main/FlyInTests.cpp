/*
 * Checks the two ways in which the overlay shows rewards: lines of text that rise one after
 * another, and icons that fly to a button of the main screen. Lines are requested by an event and
 * icons by a direct call to the form's handler. The tests then move the clock and read what the
 * overlay's nodes show, so the results depend on how much time each step lets pass.
 */
#include "HotfixBusiness/Event/ItemEvents.h"
#include "HotfixBusiness/Event/Trigger/EventTriggerArgs.h"
#include "HotfixBusiness/Main/MainFormTest.h"
#include "HotfixBusiness/UI/Fly/FlyingRewards.h"
#include "HotfixBusiness/UI/Fly/UIFlyForm.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

#include <limits>

namespace Vantor {
namespace {

class FlyInTest : public MainFormTest {
protected:
    // All goods share one id, so the count is what tells the lines apart.
    void Grant(std::initializer_list<int> counts)
    {
        std::vector<GoodsData> goods;
        for (const int count : counts) {
            goods.push_back({10002, count});
        }
        m_Events.Fire(ItemFlyRewardListEventArgs::Create(goods));
    }

    // The counts of the lines that show, lowest first.
    std::string Lines() const
    {
        std::string counts;
        for (const Ref<Label>& label : m_Overlay.Find("RewardGoods")->GetAllInChildren<Label>()) {
            // Takes a single character after the last x, so the tests must grant counts from 1 to
            // 9: "x12" would read as 1.
            counts += label->Text().at(label->Text().rfind('x') + 1);
        }
        std::ranges::sort(counts);
        return counts;
    }

    std::vector<Ref<TaskFlyItem>> Flying() const { return m_Overlay.GetAllInChildren<TaskFlyItem>(); }

    // Returns all icons in the air, including those of earlier calls, not just the new ones.
    size_t Fly(std::vector<int> numbers) const
    {
        UIFlyForm::Find()->OnFlyItem({0, EventKey::FireMainTaskGetRewardAni, std::move(numbers)});
        return Flying().size();
    }
};

TEST_F(FlyInTest, LinesFollowEachOtherHalfASecondApartAlsoOverLongFrames)
{
    Grant({1, 2});
    Advance(200ms);
    Grant({3, 4, 5, 6, 7});
    EXPECT_EQ(Lines(), "1");
    // Lines start at about 0, 0.5, 1 and 1.5 s, and the checks fall at 0.7, 1.2 and 1.7 s. The
    // first line still shows at 0.7 s and is gone at 1.2 s.
    for (const char* expected : {"12", "23", "34"}) {
        Advance(500ms);
        EXPECT_EQ(Lines(), expected);
    }
    std::string seen;
    // Each step is longer than the gap between lines, yet the last line must still be seen before
    // the overlay empties.
    for (int i = 0; i < 10; ++i) {
        m_Clock.Advance(1s);
        Step();
        seen += Lines();
    }
    EXPECT_THAT(seen, testing::EndsWith("7"));
    EXPECT_EQ(Lines(), "");
}

// A claim's lines rise above the task bar while the card of what the claim unlocked stands over the main screen; with
// no main screen they rise low, and lines that follow a rising one keep its place.
TEST_F(FlyInTest, LinesOfAClaimRiseAboveTheTaskBarUnderTheCardOfAnUnlock)
{
    const auto lowest = [this] {
        float bottom = std::numeric_limits<float>::max();
        for (const Ref<Node>& line : m_Overlay.Find("RewardGoods")->Children()) {
            if (line->IsActive()) {
                bottom = std::min(bottom, line.As<RectNode>()->RectIn(m_Overlay).min.y);
            }
        }
        return bottom;
    };
    Grant({1});
    Advance(100ms);
    const float low = lowest();
    Advance(2s);

    const UIMainForm& main = OpenMain();
    Open(UIFormId::UnlockFunctionForm, GameEntry::Tables().TbFunctionUnlock().GetOrDefault(1005));
    Grant({2, 3});
    Advance(100ms);
    const float taskTop = main.MainTask()->GetRect().RectIn(m_Overlay).max.y;
    EXPECT_GT(lowest(), taskTop);
    Advance(500ms);
    ASSERT_EQ(Lines(), "23");
    EXPECT_GT(lowest(), taskTop);
    UIExtension::CloseUIForm(UIFormId::UnlockFunctionForm);
    // The rising lines have to be gone first, since a line that follows them would keep their
    // place.
    Advance(2s);

    UIExtension::CloseUIForm(UIFormId::UIMainForm);
    Grant({4});
    Advance(100ms);
    EXPECT_NEAR(lowest(), low, 1);
    EXPECT_LT(low, taskTop);
}

TEST_F(FlyInTest, IconsFlyOnlyToAPlaceOnTheMainScreenAndReturnToTheirPool)
{
    EXPECT_EQ(Fly({10001}), 0) << "the main screen is closed";
    const UIMainForm& main = OpenMain();
    EXPECT_EQ(Fly({10002, 3}), 0);
    EXPECT_EQ(Fly({}), 0);
    EXPECT_EQ(Fly({30002, 3}), 3);
    const Ref<TaskFlyItem> first = Flying().front();
    // Three icons are still flying, so only seven of the 25 can join them.
    EXPECT_EQ(Fly({10001, 25}), 10) << "the pool has no more";

    Vec2 lastSeen{};
    ASSERT_TRUE(StepUntil(
        [&] {
            // The place is noted only while the icon runs, so what happens to it back in the pool
            // does not count.
            lastSeen = first->IsRunning() ? first->GetRect().ScreenCenter() : lastSeen;
            return Flying().empty();
        },
        1.2s));
    EXPECT_LT(glm::distance(lastSeen, main.ShipBtn()->GetRect().ScreenCenter()), 60);
    // Ten can fly again only if the earlier ones went back to the pool.
    EXPECT_EQ(Fly({10001}), 10);
}

} // namespace
} // namespace Vantor
