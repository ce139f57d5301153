#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/HomeModule.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Net/PacketNetBase.h"
#include "Support/GameEntryTest.h"

namespace Vantor {
namespace {

using ItemIds::kWood;

constexpr int kLumberyard1 = 11101;
constexpr int kLumberyard2 = 11102; // costs 120 wood

using PaymentTest = GameEntryTest;

TEST_F(PaymentTest, TheServersTotalsStandAndWhatWasThrownSinceItsRequestIsAdded)
{
    const struct {
        const char* name;
        int told;      // in the request that the reply answers; 0 for a push
        int sinceThen; // thrown while the reply was on its way
        int answered;
        int paid;
    } cases[] = {
        {"as told", 40, 0, 40, 40},
        {"less than told", 40, 0, 30, 30},
        {"more than told", 40, 0, 50, 50},
        {"thrown meanwhile", 40, 5, 40, 45},
        {"less, and thrown meanwhile", 40, 5, 30, 35},
        {"a push", 0, 45, 30, 30},
    };
    for (const auto& [name, told, sinceThen, answered, paid] : cases) {
        SCOPED_TRACE(name);
        HomeModule home;
        home.cachedHomeInfoResponse = std::make_shared<HomeInfoResponse>();
        home.cachedHomeInfoResponse->add_unlockbuild(kLumberyard2);
        ASSERT_FALSE(home.AddItem(kLumberyard2, kWood, told + sinceThen));

        PacketNetBase packet;
        if (told > 0) {
            auto request = std::make_shared<HomeBuildUpLevelRequest>();
            request->set_buildid(kLumberyard2);
            *request->add_mapitem() = HomeItem();
            request->mutable_mapitem(0)->set_id(kWood);
            request->mutable_mapitem(0)->set_num(told);
            packet.SetSendMsg(request);
        }
        HomeBuildUpLevelResponse reply;
        reply.set_buildid(kLumberyard2);
        HomeItem& line = *reply.add_mapitem();
        line.set_id(kWood);
        line.set_num(answered);
        home.HomeBuildUpLevelRes(reply, packet);
        EXPECT_EQ(home.getBuildThowItemNum(kLumberyard2, kWood), paid);
    }
}

// A drop loses the requests whose replies were on their way, the one that completed a level among them: the server
// has not heard of that wood, and the level is paid again. Wood not yet told stays paid.
TEST_F(PaymentTest, EnteringTheHomeTakesTheServersTotalsAndWhatIsStillToBeTold)
{
    constexpr int kListed = 40;
    const struct {
        const char* name;
        int thrown; // after one entry and before the next
        bool isReported;
        int paid;
    } cases[] = {
        {"the completing request lost", 80, true, kListed},
        {"a part payment lost", 20, true, kListed},
        {"thrown since the last report", 20, false, kListed + 20},
    };
    HomeModule& home = GetModule<HomeModule>();
    HomeInfoResponse info;
    info.add_unlockbuild(kLumberyard2);
    HomeBuild& lumberyard = *info.add_mapbuild();
    lumberyard.set_id(kLumberyard1);
    HomeItem& line = *lumberyard.add_mapitem();
    line.set_id(kWood);
    line.set_num(kListed);
    for (const auto& [name, thrown, isReported, paid] : cases) {
        SCOPED_TRACE(name);
        home.HomeInfoRes(info);
        home.AddItem(kLumberyard2, kWood, thrown);
        if (isReported) {
            home.HomeBuildUpLevelNum(kLumberyard2, kWood);
        }
        home.HomeInfoRes(info);
        EXPECT_EQ(home.getBuildThowItemNum(kLumberyard2, kWood), paid);
        EXPECT_FALSE(home.AddItem(kLumberyard2, kWood, 119 - paid));
        EXPECT_TRUE(home.AddItem(kLumberyard2, kWood, 1));
    }
}

} // namespace
} // namespace Vantor
