/*
 * Keeps the client's copy of the home in step with the server: which buildings stand, what has
 * been paid towards their next levels, and who is at which work. A login push goes to HomeInfoRes,
 * which rebuilds that state, waits for the scene to load and then sends peasants back to their
 * works. Later replies edit the same state and pass the change on to the village scene or to event
 * listeners. The cached push doubles as the live list of levels open for payment, so payments
 * count only after it has been stored. Work slots come from the config table in OnInit and must
 * exist before a push or reply is handled. The last part finds where a guidance leads and what is
 * drawn there.
 */
#include "HotfixBusiness/Module/HomeModule.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Random.h"
#include "HotfixBusiness/Event/HomeEvents.h"
#include "HotfixBusiness/Home/BuildType.h"
#include "HotfixBusiness/Home/Buildings/BreathingLightEntity.h"
#include "HotfixBusiness/Home/Buildings/FarmlandEntity.h"
#include "HotfixBusiness/Home/Buildings/FurnaceEntity.h"
#include "HotfixBusiness/Home/Buildings/LumberlardEntity.h"
#include "HotfixBusiness/Home/Buildings/MillEntity.h"
#include "HotfixBusiness/Home/Buildings/TimberMillEntity.h"
#include "HotfixBusiness/Home/Character/PlayerEntity.h"
#include "HotfixBusiness/Home/Character/PlayerEntityManager.h"
#include "HotfixBusiness/Home/HomeManager.h"
#include "HotfixBusiness/Home/Peasants/PeasantEntity.h"
#include "HotfixBusiness/Home/Trees/TreeEntity.h"
#include "HotfixBusiness/Module/AttributeModule.h"
#include "HotfixBusiness/Module/ModuleTools.h"
#include "HotfixBusiness/Net/PacketNetBase.h"

#include <ranges>

namespace Vantor {
namespace {

using namespace ModuleTools;

HomeManager& Village()
{
    return HomeManager::Instance();
}

// May be null, so callers test the result before they use it.
Ref<PlayerEntity> Character()
{
    return PlayerEntityManager::Instance().GetPlayerEntity();
}

// 0 is a man and every other number a woman, so a value outside the enum still gives a valid sex.
PeasantSex SexOf(int number)
{
    return number == 0 ? PeasantSex::Man : PeasantSex::WoMan;
}

PeasantSex AnySex()
{
    return SexOf(Random::Range(0, 2));
}

// Opens the upgrade spot of the building that a level is for.
void CheckUpLevelBuild(int buildId)
{
    // An unknown id gives no row, and then no building is looked up and nothing happens.
    const auto row = HomeModule::GetHomeBuildCfg(buildId);
    if (const Ref<BuildEntity> building = row ? Village().GetBuildUpLevel(row->BuildType, row->BuildSort) : nullptr) {
        building->LockNextUoLevelVBuild(*row);
    }
}

Vec3 CentreOr(Ref<BuildEntity> building, Vec3 otherwise)
{
    return building ? building->GetEntityColliderPos() : otherwise;
}

// Farmland leads to the first field. A lumberyard or timber mill that does not stand yet falls
// back to its fixed site, while the mill uses its fixed site in either case. The furnace has a
// fixed site too, but only once it exists. Whatever has no place leads to the origin.
Vec3 GuidanceTarget(BuildType type)
{
    constexpr Vec3 kNowhere{0};
    constexpr Vec3 kLumberyardSite{1.55f, 1.65f, 0};
    constexpr Vec3 kMillSite{1.77f, -5.47f, 0};
    constexpr Vec3 kTimberMillSite{-1.08f, 5.56f, 0};
    constexpr Vec3 kFurnaceSite{-3.86f, -13.47f, 0};

    const HomeManager& village = Village();
    switch (type) {
    case BuildType::Farmland:
        return village.hasFarmLand() ? village.farmlandList.front()->GetNode().Position() : kNowhere;
    case BuildType::Camp: return CentreOr(village.LumberlardEntity, kLumberyardSite);
    case BuildType::Mill: return kMillSite;
    case BuildType::TimberMill: return CentreOr(village.timberMillEntity, kTimberMillSite);
    case BuildType::Refuge: return CentreOr(village.GetRefugeEntity(), kNowhere);
    case BuildType::Furnace: return village.furnaceEntity ? kFurnaceSite : kNowhere;
    default: return kNowhere;
    }
}

// The places of the trees that a guidance to a shape leads to.
Vec3 ShapeTarget(int shape_Type)
{
    const std::map<int, Vec3> trees = {{1, {1.94f, -2.1f, 0.08977318f}}, {2, {-0.2f, -1.68f, 0}}};
    return ValueOrEmpty(trees, shape_Type);
}

Ref<EntityLogic> GuidedBuilding(BuildType type)
{
    const HomeManager& village = Village();
    switch (type) {
    case BuildType::Farmland: return village.hasFarmLand() ? Ref<EntityLogic>(village.farmlandList.front()) : nullptr;
    case BuildType::Camp: return village.LumberlardEntity;
    case BuildType::Mill: return village.millEntity;
    case BuildType::TimberMill: return village.timberMillEntity;
    case BuildType::Refuge: return village.GetRefugeEntity();
    case BuildType::Furnace: return village.furnaceEntity;
    default: return nullptr;
    }
}

// A skeleton is measured in its current pose, other renderers by their drawn bounds. Bounds whose
// minimum lies right of their maximum are empty and add nothing, as does a renderer that is not
// running. Depth is dropped.
void AddDrawn(const Renderer& renderer, std::vector<Rect>& parts)
{
    const auto* skeleton = dynamic_cast<const SkeletonRenderer*>(&renderer);
    const std::optional<Bounds> drawn = skeleton ? skeleton->PosedBounds() : renderer.DrawnBounds();
    if (renderer.IsRunning() && drawn && drawn->min.x <= drawn->max.x) {
        parts.push_back({Vec2(drawn->min), Vec2(drawn->max)});
    }
}

// Works on a map whose values are pointers and dereferences each one, so the map must not hold
// null.
template <typename Works, typename Test>
int CountWorks(const Works& works, Test test)
{
    return static_cast<int>(std::ranges::count_if(works, [&test](const auto& entry) { return test(*entry.second); }));
}

} // namespace

// Makes one slot for each row of the work table. All start as Lock, the default of HomeWorkInfo,
// and stay so until a login push or a building's new level lets CheckHomeWorkUnlock open them.
void HomeModule::OnInit()
{
    playerCarryWoodLimit = GetModule<AttributeModule>().GetTotalAttribute(cfg::EAttributeType::CarryingWoodLimit);
    GameEntry::Event().Subscribe(this, &HomeModule::OnCreateFarmer);
    for (const cfg::Home_Work& row : GameEntry::Tables().TbHome_Work().DataList()) {
        allWorkInfosDic[row.Id] = std::make_shared<HomeWorkInfo>(HomeWorkInfo{.Cfg = &row});
    }
}

void HomeModule::ClearData()
{
    GameEntry::Event().UnsubscribeAll(this);
}

cfg::RowPtr<cfg::Home_Work> HomeModule::GetHomeWorkCfg(int id)
{
    return GameEntry::Tables().TbHome_Work().GetOrDefault(id);
}

cfg::RowPtr<cfg::Home_Build> HomeModule::GetHomeBuildCfg(int id)
{
    return GameEntry::Tables().TbHome_Build().GetOrDefault(id);
}

// ---- The whole home, which comes with every login

Task<> HomeModule::HomeInfoRes(HomeInfoResponse response)
{
    // All data is taken before the first wait, so that the end of this cannot undo a later reply.
    User().UpdateUserNumInfo(NumberInfoType::NIT_FarmerNum, response.farmernum());
    homeLevel = response.homelevel();
    // The push names every building that stands. Rows of an earlier push stay out, or a level reached while the
    // connection was gone would count twice towards the work slots' building conditions.
    currentBuildSet.clear();
    for (const HomeBuild& building : response.mapbuild()) {
        currentBuildSet.insert(building.id());
    }
    // This copy is edited by later replies, while `response` stays as it arrived. It has to be
    // stored before RestorePayments, because AddItem accepts payments only for levels in the
    // cached unlock list.
    cachedHomeInfoResponse = std::make_shared<HomeInfoResponse>(response);
    // Comes before the unlock check, which looks only at slots that are still Lock. A slot that
    // somebody holds is thereby already Deploing or Working and is not turned to Idle.
    RestoreWorks(response);
    CheckHomeWorkUnlock();
    RestorePayments(response);

    // The sexes of the peasants at work, in the order of the push. They go to the village's first
    // peasants, so that ResumeWorks can find one of the right sex for each work.
    std::vector<PeasantSex> workers;
    for (const HomeWork& work : response.mapwork()) {
        if (response.farmernum() >= 1 && work.heroid() < 1 && GetHomeWork(work.workid())) {
            workers.push_back(SexOf(work.sex()));
        }
    }
    // Farmers without a work. With 5 farmers and 3 works held by peasants it is 2, and 3 + 2 = 5
    // peasants are asked for. The lower bound of 0 covers a push that lists more works than
    // farmers.
    const int64_t idle = std::max<int64_t>(int64_t{response.farmernum()} - response.mapwork_size(), 0);

    // Started here but awaited after the peasants, so that the two loads overlap. Both must be
    // over before ResumeWorks, which sends peasants to their places.
    const Task<> buildings = Village().EnterHomeSetInfo();
    co_await CreateMissingPeasants(std::ssize(workers) + idle, workers);
    co_await buildings;
    ResumeWorks(response);

    // Read from the cache and not from `response`: replies that came during the waits may have
    // removed a finished level or added a new one. The list is copied, so a change to the cache
    // does not disturb the loop.
    if (const auto unlocked = cachedHomeInfoResponse->unlockbuild(); !unlocked.empty()) {
        Village().IsShowBuildCreateLight();
        std::ranges::for_each(unlocked, CheckUpLevelBuild);
    }
}

// Writes the states straight into the slots, without SetWorkStatus, so no work event is fired for
// them. A push without farmers restores no work at all, not even one held by a hero. A peasant's
// work counts as Working once it has some work time, and as Deploing before that.
void HomeModule::RestoreWorks(const HomeInfoResponse& info)
{
    for (const HomeWork& work : info.mapwork()) {
        const auto slot = info.farmernum() >= 1 ? GetHomeWork(work.workid()) : nullptr;
        if (slot && work.heroid() >= 1) {
            slot->HeroId = work.heroid();
            slot->Status = HomeWorkStatus::Working;
            Village().StartHeroWork(*slot->Cfg, work.heroid());
        } else if (slot) {
            slot->Sex = SexOf(work.sex());
            slot->Status = work.worktime() > 0 ? HomeWorkStatus::Working : HomeWorkStatus::Deploing;
        }
    }
}

// After a new start nobody holds the works that the server remembers; each goes to an idle peasant of its sex. After
// a reconnection the peasants are still at them.
void HomeModule::ResumeWorks(const HomeInfoResponse& info)
{
    // Three things keep a work from being handed out: a hero holds it, its slot is no longer taken
    // because it was freed during the waits, or a peasant is already at it. With no idle peasant
    // of the sex, the slot keeps its state and nobody is sent.
    for (const HomeWork& work : info.mapwork()) {
        const auto slot = info.farmernum() >= 1 && work.heroid() < 1 ? GetHomeWork(work.workid()) : nullptr;
        if (slot && slot->IsTaken() && !Village().GetPeasantByWorkId(work.workid())) {
            if (const Ref<PeasantEntity> peasant = Village().GetIdlePeasant(slot->Sex)) {
                peasant->GotoWork(*slot->Cfg);
            }
        }
    }
}

// The server lists a part payment with the level that stands; it counts for the next. Its totals take the place of the
// client's: wood of a report that a drop has lost is paid again, also when that report completed the level. What has
// been thrown since the last report is still to be told, and is added. A total that meets the need is sent at once.
void HomeModule::RestorePayments(const HomeInfoResponse& info)
{
    // Both maps are emptied first, because AddItem below adds to what it finds. Old amounts left
    // in place would be counted twice.
    const auto thrown = std::exchange(dicBuildThrowItemNum, {});
    const auto told = std::exchange(dicBuildToldItemNum, {});
    std::map<int, std::map<int, int64_t>> totals;
    for (const HomeBuild& building : info.mapbuild()) {
        const auto row = GetHomeBuildCfg(building.id());
        // Finds the open level that belongs to the same building, by type and sort. If row 12
        // stands, row 13 of that building is open and the push lists 30 wood under 12, the 30 are
        // booked under 13.
        const auto next = std::ranges::find_if(info.unlockbuild(), [&row](int id) {
            const auto level = GetHomeBuildCfg(id);
            return row && level && level->BuildType == row->BuildType && level->BuildSort == row->BuildSort;
        });
        if (next != info.unlockbuild().end()) {
            for (const HomeItem& item : building.mapitem()) {
                totals[*next][item.id()] += item.num();
                dicBuildToldItemNum[*next][item.id()] += item.num();
            }
        }
    }
    for (const auto& [buildId, items] : thrown) {
        // What was thrown towards a level that is no longer open is dropped.
        if (std::ranges::count(info.unlockbuild(), buildId) > 0) {
            for (const auto& [itemId, num] : items) {
                // Adds only what the server has not been told. With 50 thrown, 40 told and 40
                // listed by the server the total is 40 + 10 = 50. If the server lists only 30,
                // because the last report was lost, it is 40, and the missing 10 are paid again.
                totals[buildId][itemId] +=
                    std::max<int64_t>(0, int64_t{num} - ValueOrEmpty(ValueOrEmpty(told, buildId), itemId));
            }
        }
    }
    for (const auto& [buildId, items] : totals) {
        for (const auto& [itemId, num] : items) {
            AddItem(buildId, itemId, static_cast<int>(num));
        }
    }
}

// ---- Peasants

void HomeModule::OnCreateFarmer(const HomeCreateFarmerEventArgs& e)
{
    // The event's number is the size that the village should reach, not how many to add. The task
    // is not awaited and runs on by itself.
    CreateMissingPeasants(e.Num, {});
}

// `sexes` are those of the village's first peasants. Several of these tasks may run side by side.
Task<> HomeModule::CreateMissingPeasants(int64_t total, std::vector<PeasantSex> sexes)
{
    // The number of tries is fixed at the start, so a peasant that fails to load cannot keep the
    // loop going: with 3 of 5 present there are at most 2 tries. The count is read anew each time,
    // because another of these tasks may have filled the gap during the wait.
    for (int64_t tries = total - Village().PeasantCount(); tries > 0 && Village().PeasantCount() < total; --tries) {
        const int index = Village().PeasantCount();
        // The next peasant's position picks its sex from the list; beyond the end of the list it
        // is drawn at random.
        co_await Village().CreatePeasantMan(index < std::ssize(sexes) ? sexes[index] : AnySex());
    }
}

// ---- A visit

void HomeModule::HomeEnterReq()
{
    Send(MID::HomeEnterReq, HomeEnterRequest());
}

void HomeModule::HomeEnterRes()
{
    if (const Ref<PlayerEntity> character = Character()) {
        character->InitPlayerBag();
    }
}

void HomeModule::HomeLeaveRequest()
{
    Send(MID::HomeLeaveReq, ::HomeLeaveRequest());
    // No push comes before the next visit.
    if (const Ref<PlayerEntity> character = Character(); character && cachedHomeInfoResponse) {
        cachedHomeInfoResponse->set_carryingwood(ToInt(character->currentWoodCount));
    }
}

void HomeModule::HomePlayerMoveReq(Vec2 pos)
{
    HomePlayerMoveRequest request;
    request.set_x(pos.x);
    request.set_y(pos.y);
    Send(MID::HomePlayerMoveReq, request);
}

// ---- Stocks

void HomeModule::HomeSyncReq(int buildTye, int num, int64_t timer, int throwNum)
{
    HomeSyncRequest request;
    HomeBuildResource& stock = *request.mutable_info()->add_mapbuildresource();
    stock.set_buildtype(buildTye);
    stock.set_num(num);
    stock.set_refreshtime(timer);
    Send(MID::HomeSyncReq, request);
}

// Only the lumberyard takes its stock from this reply, and only if it stands; other entries are
// passed over.
void HomeModule::HomeSyncRes(const HomeSyncResponse& response)
{
    for (const HomeBuildResource& stock : response.info().mapbuildresource()) {
        if (stock.buildtype() == ToNumber(BuildType::Camp) && Village().LumberlardEntity) {
            Village().LumberlardEntity->SetCurStoreNum(stock.num());
        }
    }
}

void HomeModule::HomeWoodPutStorageReq(int num, int cayyNum)
{
    HomeWoodPutStorageRequest request;
    request.set_num(num);
    request.set_carryingwood(cayyNum);
    Send(MID::HomeWoodPutStorageReq, request);
}

void HomeModule::HomeBuildRewardReq(int buildType, int num)
{
    HomeBuildRewardRequest request;
    request.set_buildtype(buildType);
    request.set_num(num);
    Send(MID::HomeBuildRewardReq, request);
}

// ---- Works

std::shared_ptr<HomeWorkInfo> HomeModule::GetHomeWork(int id) const
{
    return ValueOrEmpty(allWorkInfosDic, id);
}

// Fires an event only on a real change. The exchange stores the new status while the arguments are
// built, so listeners are handed the old one but already find the new one in the slot.
void HomeModule::SetWorkStatus(int workId, HomeWorkStatus status)
{
    if (const auto slot = GetHomeWork(workId); slot && slot->Status != status) {
        Fire<HomeWorkEventArgs>(workId, status, std::exchange(slot->Status, status));
    }
}

int HomeModule::GetHomeWorkNum(int type, HomeWorkStatus status) const
{
    return CountWorks(allWorkInfosDic,
                      [=](const HomeWorkInfo& work) { return work.Cfg->Type == type && work.Status == status; });
}

int HomeModule::GetHomeWorkUnlockNum(int type) const
{
    return CountWorks(allWorkInfosDic, [type](const HomeWorkInfo& work) {
        return work.Cfg->Type == type && work.Status != HomeWorkStatus::Lock;
    });
}

// Type 0 counts nothing, even if rows should carry it.
int HomeModule::GetHomeWorkMaxNum(int type) const
{
    return CountWorks(allWorkInfosDic,
                      [type](const HomeWorkInfo& work) { return type != 0 && work.Cfg->Type == type; });
}

int HomeModule::GetWorkingNum() const
{
    return CountWorks(allWorkInfosDic, std::mem_fn(&HomeWorkInfo::IsTaken));
}

bool HomeModule::CheckHomeWorkUnlock(int id) const
{
    const auto row = GetHomeWorkCfg(id);
    return row && CheckHomeWorkUnlock(*row);
}

bool HomeModule::CheckHomeWorkUnlock(const cfg::Home_Work& row) const
{
    return homeLevel >= row.UnlockHomelevel && CheckBuildLevel(row.UnlockBuildlevel);
}

// Only opens slots: one that has left Lock is not locked again here. Has to run after each change
// of the standing buildings.
void HomeModule::CheckHomeWorkUnlock()
{
    for (const auto& [id, slot] : allWorkInfosDic) {
        if (slot->Status == HomeWorkStatus::Lock && CheckHomeWorkUnlock(*slot->Cfg)) {
            SetWorkStatus(id, HomeWorkStatus::Idle);
        }
    }
}

// An empty list of requirements is met. Each building counts through the one row that stands, at
// the needed level or above: a need of 2 buildings of level 3 is met by levels 2, 3 and 4, since
// two of them reach it.
bool HomeModule::CheckBuildLevel(const std::vector<cfg::BuildLevel>& requirements) const
{
    return std::ranges::all_of(requirements, [this](const cfg::BuildLevel& need) {
        const auto counts = [&need](int id) {
            const auto row = GetHomeBuildCfg(id);
            return row && row->BuildType == need.Type && row->BuildLevel >= need.Level;
        };
        return std::ranges::count_if(currentBuildSet, counts) >= need.Num;
    });
}

void HomeModule::HomeOnWorkReq(int workId, int heroId, OnWorkCallback callback)
{
    // The request names the sex of a peasant who is idle now, so that the reply can be given to
    // that kind of peasant. With nobody idle any sex will do, and SendPeasantTo creates one.
    const Ref<PeasantEntity> idle = Village().GetIdlePeasant();
    HomeOnWorkRequest request;
    HomeWork& work = *request.add_mapwork();
    work.set_workid(workId);
    work.set_heroid(heroId);
    work.set_sex(static_cast<int>(idle ? idle->sex : AnySex()));
    if (callback) {
        // Stored before the request goes out, so the reply finds it. There is one place per work,
        // and a newer callback replaces one that still waits.
        onWorkResponseCallbacks[workId] = std::move(callback);
    }
    Send(MID::HomeOnWorkReq, request);
}

// The reply is taken by value, because this task waits between works and needs the message after
// its caller has gone on.
Task<> HomeModule::HomeOnWorkRes(HomeOnWorkResponse response)
{
    for (const HomeWork& work : response.mapwork()) {
        const auto slot = GetHomeWork(work.workid());
        if (!slot) {
            continue;
        }
        if (work.heroid() > 0) {
            slot->HeroId = work.heroid();
            Village().StartHeroWork(*slot->Cfg, work.heroid());
        } else {
            slot->Sex = SexOf(work.sex());
            // Must be set before the peasant is sent, since SendPeasantTo gives up on a work that
            // is not taken.
            SetWorkStatus(work.workid(), HomeWorkStatus::Deploing);
            if (work.worktime() >= 1) {
                // Awaited one by one: each peasant has been given its work before the next search
                // for an idle one.
                co_await SendPeasantTo(slot);
            }
        }
        // Taken out of the map before the call, so it runs once and may itself register a new
        // callback for the same work.
        if (const auto callback = onWorkResponseCallbacks.extract(work.workid())) {
            callback.mapped()(response);
        }
    }
}

// Holds the slot by shared pointer, so it outlives the wait for a new peasant. An idle peasant of
// the sex is preferred; one is created only if there is none.
Task<> HomeModule::SendPeasantTo(std::shared_ptr<const HomeWorkInfo> work)
{
    Ref<PeasantEntity> peasant = Village().GetIdlePeasant(work->Sex);
    if (!peasant) {
        peasant = co_await Village().CreatePeasantMan(work->Sex);
    }
    // The work may have been freed while the peasant was loading.
    if (peasant && work->IsTaken()) {
        peasant->GotoWork(*work->Cfg);
    }
}

void HomeModule::HomeOffWorkReq(int workId)
{
    HomeOffWorkRequest request;
    request.set_workid(workId);
    Send(MID::HomeOffWorkReq, request);
}

void HomeModule::HomeOffWorkRes(const HomeOffWorkRequest& request)
{
    // Freeing a work that is still locked leaves it locked: the server has nobody there either.
    for (const auto& [id, slot] : allWorkInfosDic) {
        // The reply is matched through the request's id. With 0 only taken slots are freed; with
        // an id, that slot is released even if it is already Idle, which then fires no event.
        if (request.workid() == 0 ? slot->IsTaken() : request.workid() == id && slot->Status != HomeWorkStatus::Lock) {
            ReleaseWork(*slot);
        }
    }
}

void HomeModule::ReleaseWork(const HomeWorkInfo& work)
{
    if (work.HeroId > 0) {
        Village().StopHeroWork(work.HeroId);
    } else if (const Ref<PeasantEntity> peasant = Village().GetPeasantByWorkId(work.HomeWorkId())) {
        peasant->StopWork();
    }
    // Comes last, so the worker has been told to stop when listeners hear that the slot is idle.
    SetWorkStatus(work.HomeWorkId(), HomeWorkStatus::Idle);
}

// ---- Building

bool HomeModule::IsBuildUnlocked(int buildId) const
{
    return cachedHomeInfoResponse && std::ranges::count(cachedHomeInfoResponse->unlockbuild(), buildId) > 0;
}

// 0 stands for an unknown row, a level that is not open and an item that the level does not cost.
// AddItem refuses all three by this one value.
int64_t HomeModule::getBuildNeedItemNum(int buildId, int itemId) const
{
    const auto row = GetHomeBuildCfg(buildId);
    if (!row || !IsBuildUnlocked(buildId)) {
        return 0;
    }
    const auto need = std::ranges::find(row->UpNeed, itemId, &cfg::ItemNeed::ItemId);
    return need == row->UpNeed.end() ? 0 : need->Num;
}

int64_t HomeModule::getBuildThowItemNum(int buildId, int itemId) const
{
    return ValueOrEmpty(ValueOrEmpty(dicBuildThrowItemNum, buildId), itemId);
}

int HomeModule::SumThrowCount(int buildId)
{
    const auto row = GetHomeBuildCfg(buildId);
    return row ? row->UpThrow : 0;
}

bool HomeModule::AddItem(int buildId, int itemId, int num)
{
    const int64_t need = getBuildNeedItemNum(buildId, itemId);
    if (need < 1) {
        return false;
    }
    int& paid = dicBuildThrowItemNum[buildId][itemId];
    // Once the cost is met nothing more is added, so the request goes out only with the call that
    // crosses it. For a cost of 100 with 90 paid, adding 20 makes 110, sends 110 and returns true;
    // a further call returns true and changes nothing.
    if (paid < need) {
        paid = static_cast<int>(int64_t{paid} + num);
        if (paid >= need) {
            HomeBuildUpLevelReq(buildId, itemId, paid);
        }
    }
    return paid >= need;
}

// Reports the running total, not the amount since the last report, and sends nothing while that
// total is 0.
void HomeModule::HomeBuildUpLevelNum(int buildId, int itemId)
{
    if (const int64_t paid = getBuildThowItemNum(buildId, itemId); paid > 0) {
        HomeBuildUpLevelReq(buildId, itemId, static_cast<int>(paid));
    }
}

void HomeModule::HomeBuildUpLevelReq(int buildId, int id, int num)
{
    // Remembers the reported total, so that after a reconnection RestorePayments can tell which
    // part the server has not heard of.
    dicBuildToldItemNum[buildId][id] = num;
    HomeBuildUpLevelRequest request;
    request.set_buildid(buildId);
    HomeItem& item = *request.add_mapitem();
    item.set_id(id);
    item.set_num(num);
    Send(MID::HomeBuildUpLevelReq, request);
}

// Handles two kinds of answer. One with items reports a part payment and replaces the totals; one
// without items means that the level is reached, and moves the building on.
void HomeModule::HomeBuildUpLevelRes(const HomeBuildUpLevelResponse& response, const PacketNetBase& packet)
{
    const int buildId = response.buildid();
    if (!response.mapitem().empty()) {
        // The server's totals take the place of those that the request told it. What has been thrown since then is
        // still to be told, and goes with the next report.
        const std::map<int, int> before = std::exchange(dicBuildThrowItemNum[buildId], {});
        const auto* request = packet.GetSendMsg<HomeBuildUpLevelRequest>();
        for (const HomeItem& item : response.mapitem()) {
            const int thrown = ValueOrEmpty(before, item.id());
            // For a push without a matching request everything thrown counts as told, so the
            // server's total is taken as it is.
            int told = thrown;
            if (request && request->buildid() == buildId) {
                const auto line = std::ranges::find(request->mapitem(), item.id(), &HomeItem::id);
                told = line == request->mapitem().end() ? 0 : line->num();
            }
            // If the request told 40, 55 have been thrown by now and the server answers 40, the
            // new total is 40 + (55 - 40) = 55. The lower bound of 0 keeps a request that told
            // more than is booked here from lowering the server's figure.
            dicBuildThrowItemNum[buildId][item.id()] =
                static_cast<int>(item.num() + std::max<int64_t>(0, int64_t{thrown} - told));
            dicBuildToldItemNum[buildId][item.id()] = item.num();
        }
        return;
    }
    // The reached level leaves the open list, so getBuildNeedItemNum gives 0 for it and further
    // payments are refused.
    if (cachedHomeInfoResponse) {
        auto& unlocked = *cachedHomeInfoResponse->mutable_unlockbuild();
        unlocked.erase(std::remove(unlocked.begin(), unlocked.end(), buildId), unlocked.end());
    }
    Village().BuildUpLevel(buildId);
    // The levels of a building have consecutive ids.
    currentBuildSet.erase(static_cast<int>(int64_t{buildId} - 1));
    currentBuildSet.insert(buildId);
    // Needs the new row in the set, as the works' building conditions are counted from it.
    CheckHomeWorkUnlock();
}

// Before the first push there is no list to extend. That push replaces the cache as a whole and
// brings its own list of open levels.
void HomeModule::HomeBuildUnlockRes(const HomeBuildUnlockResponse& response)
{
    if (!cachedHomeInfoResponse) {
        return;
    }
    cachedHomeInfoResponse->mutable_unlockbuild()->MergeFrom(response.unlockbuild());
    std::ranges::for_each(response.unlockbuild(), CheckUpLevelBuild);
    Village().IsShowBuildCreateLight();
}

// ---- Guidance

void HomeModule::GuidanceBuildByType(int build_Type, int guildType)
{
    if (guildType != 0) {
        // The light is kept under the number as text, the same key by which GuidedBuildPicture
        // looks it up.
        Village().LoadBreathingLight(ToText(build_Type));
    }
    Fire<GuidanceMoveEventArgs>(GuidanceTarget(static_cast<BuildType>(build_Type)));
}

void HomeModule::GuidanceShapeByType(int shape_Type)
{
    Village().LoadBreathingLight(ToText(shape_Type));
    Fire<GuidanceMoveEventArgs>(ShapeTarget(shape_Type));
}

// Measures what is shown at the moment of the call. The result is empty while the light is
// missing, or while the building is missing or hidden.
std::vector<Rect> HomeModule::GuidedBuildPicture(int build_Type, int guildType) const
{
    if (guildType != 0) {
        const auto& lights = Village().breathingLightEntities;
        const auto light = lights.find(ToText(build_Type));
        return light != lights.end() && light->second ? light->second->Picture() : std::vector<Rect>{};
    }
    std::vector<Rect> parts;
    const Ref<EntityLogic> building = GuidedBuilding(static_cast<BuildType>(build_Type));
    if (!building || !building->Visible()) {
        return parts;
    }
    // A child named Pad narrows the picture to that part; without one, all renderers of the
    // building count.
    const Ref<Node> pad = building->GetNode().Find("Pad");
    for (const Ref<Renderer>& renderer : (pad ? *pad : building->GetNode()).GetAllInChildren<Renderer>()) {
        AddDrawn(*renderer, parts);
    }
    return parts;
}

std::vector<Rect> HomeModule::GuidedShapePicture(int shape_Type) const
{
    const Vec2 place = ShapeTarget(shape_Type);
    Ref<TreeEntity> nearest;
    for (const Ref<TreeEntity>& tree : Village().treeEntityList) {
        // Measured in the plane, without depth.
        const auto distance = [&place](const TreeEntity& any) {
            return glm::distance(Vec2(any.GetNode().Position()), place);
        };
        // Skips trees that are gone, hidden or cut. Of two equally near trees the earlier in the
        // list stays, because only a strictly smaller distance replaces it.
        if (tree && tree->Visible() && !tree->isTreeCut() && (!nearest || distance(*tree) < distance(*nearest))) {
            nearest = tree;
        }
    }
    std::vector<Rect> parts;
    // With no tree standing, or one without a skeleton, the list stays empty.
    if (const Ref<SkeletonRenderer> skeleton =
            nearest ? nearest->GetNode().GetInChildren<SkeletonRenderer>() : nullptr) {
        AddDrawn(*skeleton, parts);
    }
    return parts;
}

} // namespace Vantor
