#include "server/Rules/HomeLife.h"

#include <cmath>

#include "server/Rules/Attributes.h"
#include "server/Rules/Buildings.h"
#include "server/Rules/Items.h"
#include "server/Rules/Tasks.h"

namespace Vantor::Server {
namespace {

// What a producing building makes, and how much of it fits in.
struct Product {
    int item;
    int limit;
};

Product ProductOf(const Turn& turn, int buildType)
{
    Require(buildType == kMill || buildType == kTimberMill);
    return buildType == kMill ? Product{kBread, Total(turn, Attribute::BreadStorageLimit)}
                              : Product{kPlanks, Total(turn, Attribute::PlankStorageLimit)};
}

void AddStock(::HomeSyncResponse& message, const Home& home, int buildType)
{
    auto& stock = *message.mutable_info()->add_mapbuildresource();
    stock.set_buildtype(buildType);
    stock.set_num(ValueOr(home.stocks, buildType));
}

void Describe(::HomeWork& work, int workId, int sex)
{
    work.set_workid(workId);
    work.set_sex(sex);
    // With 0 nobody would walk to the work.
    work.set_worktime(1);
}

} // namespace

// The lumberyard's stock is an estimate. It is sent once, to a client that has none; later it would bring spent wood
// back.
void EnterHome(Turn& turn, const ::HomeEnterRequest&)
{
    turn.Reply();
    if (!std::exchange(turn.player.home.enteredSinceLogin, true)) {
        ::HomeSyncResponse push;
        AddStock(push, turn.player.home, kLumberyard);
        turn.Push(MID::HomeSyncRes, push);
    }
}

void MoveAtHome(Turn& turn, const ::HomePlayerMoveRequest& request)
{
    Require(std::isfinite(request.x()) && std::isfinite(request.y()));
    turn.player.home.x = request.x();
    turn.player.home.y = request.y();
}

::HomeOnWorkResponse AssignWork(Turn& turn, const ::HomeOnWorkRequest& request)
{
    Home& home = turn.player.home;
    ::HomeOnWorkResponse reply;
    Require(request.mapwork_size() > 0);
    for (const auto& work : request.mapwork()) {
        const auto& row = Existing(turn.tables.TbHome_Work().GetOrDefault(work.workid()));
        Require(work.heroid() == 0 && (work.sex() == 0 || work.sex() == 1));
        Require(row.Type != HPWT_Ore && HomeMeets(turn, row.UnlockHomelevel, row.UnlockBuildlevel), Status::Locked);
        Require(!home.workers.contains(row.Id), Status::SlotTaken);
        Require(std::ssize(home.workers) < home.peasants, Status::NoFreePeasant);
        home.workers[row.Id] = work.sex();
        Describe(*reply.add_mapwork(), row.Id, work.sex());
    }
    return reply;
}

void ReleaseWork(Turn& turn, const ::HomeOffWorkRequest& request)
{
    if (request.workid() == 0) {
        turn.player.home.workers.clear();
    } else {
        turn.player.home.workers.erase(Existing(turn.tables.TbHome_Work().GetOrDefault(request.workid())).Id);
    }
}

// `num` also covers sawn wood and a token for the storing task, so what is stored is read from the bag instead.
::HomeWoodPutStorageResponse ReportWood(Turn& turn, const ::HomeWoodPutStorageRequest& request)
{
    Home& home = turn.player.home;
    const int carried = std::clamp(request.carryingwood(), 0, Total(turn, Attribute::CarryingWoodLimit));
    const int gained = carried - std::exchange(home.carriedWood, carried);
    if (request.num() > 0) {
        const int64_t stock = int64_t{home.stocks[kLumberyard]} + std::max(0, -gained);
        home.stocks[kLumberyard] = std::min(Saturated(stock), Total(turn, Attribute::WoodStorageLimit));
        CountBehavior(turn, Behavior::StoreWood, request.num());
    } else {
        // After unreported spending the bag seems to shrink, but a log was cut all the same.
        CountBehavior(turn, Behavior::Gather, std::max(gained, 1), kWood);
    }
    ::HomeWoodPutStorageResponse reply;
    reply.set_num(request.num());
    reply.set_carryingwood(carried);
    return reply;
}

// Bread is baked of the carried wood, which the client does not report again. A batch of five loaves costs what one
// tick of baking does, also when the mill has room for fewer; a batch whose report was lost comes with the next.
void PayForBread(Turn& turn, int baked)
{
    constexpr int kLoavesPerBatch = 5;
    const int batches = (baked + kLoavesPerBatch - 1) / kLoavesPerBatch;
    const int64_t price =
        int64_t{batches} * Total(turn, Attribute::BreadProduceSecond) * Total(turn, Attribute::NeedWoodEveryBread);
    int& carried = turn.player.home.carriedWood;
    carried = static_cast<int>(std::max<int64_t>(0, carried - price));
}

// Planks are sawn of stored wood, and of carried wood, which the client reports as stored. Either way the lumberyard's
// estimate holds it until the planks are reported.
void PayForPlanks(Turn& turn, int sawn)
{
    const int64_t price = int64_t{sawn} * Total(turn, Attribute::NeedWoodEveryPlank);
    int& stored = turn.player.home.stocks[kLumberyard];
    stored = static_cast<int>(std::max<int64_t>(0, stored - price));
}

::HomeSyncResponse ReportStocks(Turn& turn, const ::HomeSyncRequest& request)
{
    for (const auto& stock : request.info().mapbuildresource()) {
        Require(stock.num() >= 0);
        const int now = std::min(stock.num(), ProductOf(turn, stock.buildtype()).limit);
        const int before = std::exchange(turn.player.home.stocks[stock.buildtype()], now);
        if (now > before) {
            stock.buildtype() == kMill ? PayForBread(turn, now - before) : PayForPlanks(turn, now - before);
        }
    }
    ::HomeSyncResponse reply;
    AddStock(reply, turn.player.home, kMill);
    AddStock(reply, turn.player.home, kTimberMill);
    return reply;
}

// The reported stock lags behind, so the amount is held only against what the store can hold.
void CollectGoods(Turn& turn, const ::HomeBuildRewardRequest& request)
{
    const Product product = ProductOf(turn, request.buildtype());
    Require(request.num() >= 0 && request.num() <= product.limit);
    int& stock = turn.player.home.stocks[request.buildtype()];
    stock = std::max(0, stock - request.num());
    Grant(turn, {{product.item, request.num()}}, Reason::CIR_HomeBuildResource);
    CountBehavior(turn, Behavior::Gather, request.num(), product.item);
}

void PushHomeInfo(Turn& turn)
{
    const Home& home = turn.player.home;
    ::HomeInfoResponse push;
    for (const auto& [id, paid] : home.buildings) {
        auto& building = *push.add_mapbuild();
        building.set_id(id);
        if (paid > 0) {
            auto& wood = *building.add_mapitem();
            wood.set_id(kWood);
            wood.set_num(paid);
        }
    }
    for (const auto& [workId, sex] : home.workers) {
        Describe(*push.add_mapwork(), workId, sex);
    }
    push.set_homelevel(HomeLevel(turn));
    push.set_playerx(home.x);
    push.set_playery(home.y);
    push.set_farmernum(home.peasants);
    push.set_carryingwood(home.carriedWood);
    push.mutable_unlockbuild()->Add(home.buildable.begin(), home.buildable.end());
    turn.Push(MID::HomeInfoRes, push);
}

} // namespace Vantor::Server
