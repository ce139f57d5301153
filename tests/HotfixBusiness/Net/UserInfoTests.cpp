/*
 * Feeds numbers from the server into the user's module and checks what follows: which changes
 * raise events, how the server's clock runs on and how days are counted. Store passes values in
 * order and then steps once, while m_Clock.Advance moves the time without a tick.
 */
#include "Engine/Platform/ServiceSdks.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/Event/FurnaceEvents.h"
#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "Support/GameEntryTest.h"

namespace Vantor {
namespace {

using enum talvenor::NumberInfoType;

constexpr int64_t kHour = 3600;
// Midnight at UTC+8 comes 8 hours before midnight in UTC: 1,728,000,000 - 28,800 = 1,727,971,200.
constexpr int64_t kMidnightInZone8 = 20'000 * 24 * kHour - 8 * kHour;

class UserInfoTest : public GameEntryTest {
protected:
    void Store(NumberInfoType type, std::initializer_list<int64_t> values)
    {
        for (const int64_t value : values) {
            m_User.UpdateUserNumInfo(type, value);
        }
        Step();
    }

    UserInfoModule& m_User = GetModule<UserInfoModule>();
};

TEST_F(UserInfoTest, TheFirstValueIsSilentAndEachNumberHasItsOwnRuleAfterThat)
{
    const auto& levels = Collect<PlayerUpLevelSuccessEventArgs>();
    const auto& powers = Collect<PlayerCombatPowerSuccessEventArgs>();
    const auto& furnace = Collect<FurnaceUpLevelSuccessEventArgs>();
    const auto& passes = Collect<BattleMainLevelPassEventArgs>();
    // The first 9, its repeat and the fall to 8 are silent; the rises to 11 and 20 make the two
    // events. The furnace differs, as there a repeated 1 does count.
    Store(NIT_Level, {9, 9, 8, 11, 20});
    Store(NIT_CombatPower, {5, 5, 3'000'000'000});
    Store(NIT_FurnaceLevelProgress, {1, 1});
    // The fall from 2 to 1 is silent but is stored, so the pass is reported as from 1 to 4.
    Store(NIT_BattleMainLevel, {2, 1, 4});

    EXPECT_EQ(levels.size(), 2);
    EXPECT_EQ(furnace.size(), 1);
    ASSERT_EQ(powers.size(), 1);
    // The new power does not fit into 32 bits, so the event has to carry 64.
    EXPECT_EQ(std::pair(powers[0].OldNum, powers[0].NewNum), std::pair(int64_t{5}, 3'000'000'000));
    EXPECT_EQ(m_User.CombatPower(), 3'000'000'000);
    ASSERT_EQ(passes.size(), 1);
    EXPECT_EQ(std::pair(passes[0].OldLevel, passes[0].NewLevel), std::pair(1, 4));

    const auto& reports = App().Service<AnalyticsSdk>().Calls();
    EXPECT_EQ(std::ranges::count(reports, "T0Q1", &SdkCall::subject), 0) << "level 10 was jumped over";
    EXPECT_EQ(std::ranges::count(reports, "T0Q2", &SdkCall::subject), 1);
}

TEST_F(UserInfoTest, TheClockRunsOnAndCountsWholeDaysFromTheOpening)
{
    EXPECT_EQ(m_User.ServerTime(), m_User.GetNowSecondTime());
    Store(NIT_OpenServerTime, {kMidnightInZone8 - kHour});
    Store(NIT_ServerTime, {kMidnightInZone8 + 22 * kHour});
    // 23 hours after the opening it is still day 1, although a midnight has passed; 25 hours after
    // it, day 2 has begun.
    EXPECT_EQ(m_User.GetOpenServerDay(), 1);
    m_Clock.Advance(2h);
    EXPECT_EQ(m_User.GetOpenServerDay(), 2);

    // Zero counts as no server time, so the clock falls back to the local one, as before the first
    // value.
    m_User.SetServerTime(0);
    EXPECT_EQ(m_User.ServerTime(), m_User.GetNowSecondTime());
}

TEST_F(UserInfoTest, TheDayChangesOnceHoweverTheClockJumps)
{
    const auto& days = Collect<ReallyDayPassEventArgs>();
    Store(NIT_ServerZone, {8});
    Store(NIT_ServerTime, {kMidnightInZone8 - 10});
    m_User.LoginFinish();
    Advance(8s);
    EXPECT_TRUE(days.empty());

    m_Clock.Advance(5s); // no tick sees midnight itself
    Advance(2s);
    EXPECT_EQ(days.size(), 1);

    // Puts the clock back to before the same midnight, which it then passes again without a second
    // event.
    m_User.SetServerTime(kMidnightInZone8 - 2);
    Advance(5s);
    EXPECT_EQ(days.size(), 1);
}

} // namespace
} // namespace Vantor
