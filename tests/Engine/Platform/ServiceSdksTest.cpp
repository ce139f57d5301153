/*
 * Checks two services taken from the app: that a social login kit answers its initialisation once
 * and is ready by then, and that the analytics record drops old calls over a long run.
 */
#include "Engine/Platform/ServiceSdks.h"
#include "Support/EngineTest.h"

namespace Vantor {
namespace {

using ServiceSdksTest = EngineTest;

TEST_F(ServiceSdksTest, AnswerOnceInTheNextFrameWithTheServiceReady)
{
    auto& social = App().Service<SocialSdk>();
    std::vector<bool> wasReady;
    // The callback records the flag as it runs, so one `true` proves both a single answer and
    // readiness at that moment.
    social.Init([&] { wasReady.push_back(social.IsInitialized()); }, nullptr);
    EXPECT_FALSE(social.IsInitialized());
    Step(2);
    EXPECT_THAT(wasReady, testing::ElementsAre(true));
}

TEST_F(ServiceSdksTest, ALongRunKeepsOnlyTheLatestCalls)
{
    constexpr size_t kEvents = 5000;
    auto& analytics = App().Service<AnalyticsSdk>();
    for (size_t i = 1; i <= kEvents; ++i) {
        analytics.TrackEvent("T0G", {{"X", std::to_string(i)}});
    }
    EXPECT_LT(analytics.Calls().size(), kEvents);
    EXPECT_EQ(analytics.Calls().back(), (SdkCall{"TrackEvent", "T0G", {{"X", "5000"}}}));
}

} // namespace
} // namespace Vantor
