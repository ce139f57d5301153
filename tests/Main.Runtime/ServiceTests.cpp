#include "Engine/Platform/ServiceSdks.h"
#include "Main.Runtime/Messenger/MessengerComponent.h"
#include "Main.Runtime/Services/TraceEventMgr.h"
#include "Support/EngineTest.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::Pair;

using ServiceTest = EngineTest;

TEST_F(ServiceTest, TheMessengerAnswersWithItsLastFunction)
{
    MessengerManager messenger;
    const Object owner;
    const RegistFunction first(owner, [](const MessengerArgs& args) { return args.at(0); });
    messenger.RegisterEvent(7, first);
    messenger.RegisterEvent(7, {owner, [](const MessengerArgs&) { return UserData(2); }});
    messenger.RegisterEvent(7, first);
    EXPECT_EQ(messenger.SendEvent(7, {1}).Get<int>(), 1);
    messenger.UnRegisterEvent(7, first);
    EXPECT_EQ(messenger.SendEvent(7, {1}).Get<int>(), 2);
    EXPECT_FALSE(messenger.SendEvent(8));
}

TEST_F(ServiceTest, ReportsKeepTheOrderOfTheirProperties)
{
    TraceEventMgr::Instance().OnLoginSuccessDot(5, "s1", 3, 9, int64_t{3'000'000'000}, 2);
    const SdkCall& call = App().Service<AnalyticsSdk>().Calls().back();
    EXPECT_EQ(call.subject, "T0F");
    EXPECT_THAT(call.properties,
                ElementsAre(Pair("U", "5"), Pair("H", "s1"), Pair("G", "3"), Pair("L", "9"), Pair("F", "0"),
                            Pair("POWER", "3000000000"), Pair("V", "0"), Pair("I", "guest")));
}

} // namespace
} // namespace Vantor
