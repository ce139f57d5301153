/*
 * Turns config rows and the server's home information into entities of the home scene, and keeps
 * references to them for lookups. Init loads the points that give buildings and trees their
 * positions, so it comes before the rest. Buildings that already stand come in through
 * EnterHomeSetInfo. A paid level goes through BuildUpLevel, which begins with an effect except for
 * farmland and benches, and OnCreateBuild then shows the building. Both entry paths mark ids in
 * m_BegunRows, so neither starts a row that the other has begun. Many coroutines are started
 * without being awaited, so lists and fields fill only as each load finishes.
 */
#include "HotfixBusiness/Home/HomeManager.h"

#include "Engine/Physics/Collider2D.h"
#include "HotfixBusiness/Event/HomeEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Home/Buildings/BreathingLightEntity.h"
#include "HotfixBusiness/Home/Buildings/CarpenterEntity.h"
#include "HotfixBusiness/Home/Buildings/FarmlandEntity.h"
#include "HotfixBusiness/Home/Buildings/FurnaceEntity.h"
#include "HotfixBusiness/Home/Buildings/HomeBuildEffectEntity.h"
#include "HotfixBusiness/Home/Buildings/LumberlardEntity.h"
#include "HotfixBusiness/Home/Buildings/MillEntity.h"
#include "HotfixBusiness/Home/Buildings/RefugeEntity.h"
#include "HotfixBusiness/Home/Buildings/TimberMillEntity.h"
#include "HotfixBusiness/Home/HomeScene.h"
#include "HotfixBusiness/Home/Map/HomeMapObjectData.h"
#include "HotfixBusiness/Home/Peasants/PeasantEntity.h"
#include "HotfixBusiness/Home/Trees/TreeEntity.h"
#include "HotfixBusiness/Module/HomeModule.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"
#include "Messages/game/HomeMessage.pb.h"

namespace Vantor {
namespace {

constexpr char kPointsAsset[] = "Assets/Vantor/AssetsHotfix/EntityPrefabs/Home/Map/HomeMapObjectData.asset";
constexpr int kEarly = 1; // a loading priority
// CreateAllTree plants no grove with a higher Id.
constexpr int kLastGrove = 4;
constexpr float kLargeEffectScale = 1.5f;

// Passes over empty references, so a test may use its entity unchecked. Gives null when nothing
// matches.
template <typename T, typename Test>
Ref<T> FindFirst(const std::vector<Ref<T>>& entities, Test test)
{
    const auto found = std::ranges::find_if(entities, [&](const Ref<T>& entity) { return entity && test(*entity); });
    return found == entities.end() ? nullptr : *found;
}

// False for a missing row, so the result of a lookup can go straight in. Without a sort the row is
// compared with its own, which always agrees: type 3 with no sort accepts both sort 1 and sort 2
// of type 3.
bool IsBuilding(HomeManager::BuildRow row, int type, std::optional<int> sort)
{
    return row && row->BuildType == type && row->BuildSort == sort.value_or(row->BuildSort);
}

// What does not stream with the map: walkable ground, upgrade spots, waypoints and the camera's bounds.
void MakeScene(const Template& scene)
{
    EntityComponent& entities = GameEntry::Entity();
    for (const char* group : {HomeScene::kEntityGroup, HomeScene::kBagItemGroup, HomeScene::kMapGroup}) {
        entities.GetEntityGroup(group)->Root().SetLayer(HomeScene::kLayer);
    }
    // The bounds are found by name, so the scene template has to keep a node called CameraBounds
    // that carries a collider.
    const Node& root = Instantiate(scene, entities.GetEntityGroup(HomeScene::kEntityGroup)->Root());
    GameEntry::Camera().SetBoundingShape(root.Find("CameraBounds")->Get<Collider2D>());
}

Task<> ShowEffect(std::string name, int buildId, Vec3 position, float scale)
{
    const std::string asset = AssetUtility::Home::GetHomeEffectPath(name);
    if (const auto effect = co_await HomeScene::Show<HomeBuildEffectEntity>(asset, 0, buildId)) {
        effect->GetNode().SetPosition(position);
        effect->GetNode().SetLocalScale(Vec3(scale));
    }
}

} // namespace

Task<> HomeManager::Init()
{
    // Here and not in the character, so that a level that is paid for is built while the player is away too.
    GameEntry::Event().Subscribe(this, &HomeManager::OnCreateBuild);
    // Not awaited yet, so that the points below load in the meantime.
    const auto scene =
        AwaitableExtensions::LoadAssetAsync<Template>(AssetUtility::Entity::GetEntityAsset("Home/Map/HomeScene"));
    pointData = co_await AwaitableExtensions::LoadAssetAsync<HomeMapObjectData>(kPointsAsset);
    MakeScene(*co_await scene);
    // Comes last because trees take their positions from pointData; without it they would all land
    // on the origin. The trees are not awaited, so Init can end before they stand.
    CreateAllTree();
}

// Points are matched by their name as text: 12 finds the child "12" but not "012". The origin is
// also the answer while the points are not loaded, so a caller cannot tell a missing point from
// one that lies there.
Vec3 HomeManager::GetBuildPosByPoint(int scene_point) const
{
    if (!pointData) {
        return Vec3(0);
    }
    const auto& points = pointData->childInfos;
    const auto found = std::ranges::find(points, std::to_string(scene_point), &HomeMapObjectData::ChildInfo::name);
    return found == points.end() ? Vec3(0) : found->position;
}

// ---- Buildings

Task<> HomeManager::EnterHomeSetInfo()
{
    cachedHomeInfoResponse = GetModule<HomeModule>().GetEnterHomeInfos();
    std::vector<Task<>> builders;
    for (const ::HomeBuild& building : cachedHomeInfoResponse->mapbuild()) {
        // The insertion succeeds only for a new id. A repeated call, or a level whose construction
        // BuildUpLevel has begun, therefore does not show the same row twice.
        if (m_BegunRows.insert(building.id()).second) {
            builders.push_back(CreateHomeInfoByIdOrType(building.id(), HomeCreateType::Build));
        }
    }
    // All builders are started before the first is awaited, so one slow building does not hold up
    // the start of the next.
    for (const Task<>& builder : builders) {
        co_await Settled(builder);
    }
}

Task<> HomeManager::CreateHomeInfoByIdOrType(int id, HomeCreateType type)
{
    // Here the id is a row of Home_Work, and only wood work brings a peasant into the scene; other
    // work ends without a figure.
    if (type == HomeCreateType::Hero) {
        if (const auto work = GetHomeWorkInfoById(id); work && work->Type == HPWT_Wood) {
            co_await CreatePeasantMan();
        }
        co_return;
    }
    // A kind without an entry is ignored, just like an id without a row. A new kind needs an entry
    // here and a case in BuildUpLevel.
    static const std::map<BuildType, Task<> (HomeManager::*)(int)> kBuilders{
        {BuildType::Camp, &HomeManager::CreateCamp},
        {BuildType::Furnace, &HomeManager::CreateFurnace},
        {BuildType::Mill, &HomeManager::CreateMill},
        {BuildType::Farmland, &HomeManager::CreateFarmland},
        {BuildType::Refuge, &HomeManager::CreateRefuge},
        {BuildType::TimberMill, &HomeManager::CreateTimberMill},
        {BuildType::CreateCarpenter, &HomeManager::CreateCarpenter},
    };
    if (const BuildRow row = GetHomeBuildInfoById(id); row && kBuilders.contains(BuildType(row->BuildType))) {
        co_await (this->*kBuilders.at(BuildType(row->BuildType)))(id);
    }
}

// None for a row that has nothing to show.
template <typename Logic>
Task<Ref<Logic>> HomeManager::ShowBuilding(int id, int priority)
{
    const BuildRow row = GetHomeBuildInfoById(id);
    if (!row || row->AssetName.empty()) {
        co_return nullptr;
    }
    const std::string asset = AssetUtility::Home::GetHomeBuildPrefabPath(row->AssetName);
    const Ref<Logic> building = co_await HomeScene::Show<Logic>(asset, priority, id);
    if (building) {
        // The node exists only once the entity is shown, so the position follows the load.
        building->GetNode().SetPosition(GetBuildPosByPoint(row->ScenePoint));
    }
    co_return building;
}

// The old building goes out of sight at once, but takes deliveries until the new one is there to inherit them.
template <typename Logic>
Task<Ref<Logic>> HomeManager::Replace(Ref<BuildEntity> old, int id, int priority)
{
    // Tested before the old building is touched, so that an unknown id leaves it standing and
    // listed.
    if (!GetHomeBuildInfoById(id)) {
        co_return nullptr;
    }
    if (old) {
        old->Retire();
        // Taken off the list before the wait, so that GetBuildUpLevel and GuildBuildPos do not
        // offer a retired building while the new one loads. A timber mill is not on the list, and
        // then nothing is erased.
        std::erase(buildList, old);
    }
    const Ref<Logic> building = co_await ShowBuilding<Logic>(id, priority);
    if (old && building) {
        // The stock has to move before the old building is disposed of. For the first building of
        // a kind there is no old one, and both steps are skipped.
        building->InheritStock(*old);
        old->DesBuildEntity();
    }
    co_return building;
}

// The kind is added again at each level: after two levels of the mill hasBuildList holds it twice.
// IsCreateBuild only asks whether the count is zero, so repeats do no harm. The guide light is
// named after the kind's number, hence the conversion to text.
void HomeManager::Register(BuildEntity& building)
{
    hasBuildList.push_back(building.buildInfo->BuildType);
    buildList.emplace_back(building);
    HideBreathingLight(std::to_string(building.buildInfo->BuildType));
}

Task<> HomeManager::CreateCamp(int id)
{
    // Inside this class the member LumberlardEntity hides the type of the same name, so the type
    // has to be written with the word class.
    if (const auto lumberyard = co_await Replace<class LumberlardEntity>(LumberlardEntity, id, kEarly)) {
        LumberlardEntity = lumberyard;
        Register(*lumberyard);
    }
}

Task<> HomeManager::CreateFurnace(int id)
{
    if (const auto furnace = co_await Replace<FurnaceEntity>(furnaceEntity, id)) {
        furnaceEntity = furnace;
        furnace->SetFurnaceState(FurnaceState::Damage);
        furnace->SetCurrentInfo(furnace->buildInfo);
        Register(*furnace);
    }
}

Task<> HomeManager::CreateMill(int id)
{
    if (const auto mill = co_await Replace<MillEntity>(millEntity, id)) {
        // The field changes only after a successful load. Until then it holds the old mill, which
        // still takes deliveries.
        millEntity = mill;
        Register(*mill);
    }
}

Task<> HomeManager::CreateTimberMill(int id)
{
    // Not passed to Register: a timber mill joins neither buildList nor hasBuildList, so its light
    // is put out here instead.
    if (const auto timberMill = co_await Replace<TimberMillEntity>(timberMillEntity, id)) {
        timberMillEntity = timberMill;
        HideBreathingLight(std::to_string(timberMill->buildInfo->BuildType));
    }
}

Task<> HomeManager::CreateRefuge(int id)
{
    const BuildRow row = GetHomeBuildInfoById(id);
    // Several refuges can stand at once, so the old one is searched by sort rather than kept in a
    // field. With sorts 1 and 2 standing, a new level of sort 2 replaces only that one.
    const Ref<BuildEntity> old = row ? GetBuildUpLevel(row->BuildType, row->BuildSort) : nullptr;
    if (const auto refuge = co_await Replace<RefugeEntity>(old, id)) {
        refuge->GetNode().SetName(std::to_string(id));
        buildList.emplace_back(refuge);
    }
}

Task<> HomeManager::CreateFarmland(int id)
{
    if (const auto farmland = co_await ShowBuilding<FarmlandEntity>(id)) {
        farmland->SetFarmLandState(FarmlandState::None);
        // The row exists at this point, since ShowBuilding returns nothing for an id without one.
        hasBuildList.push_back(GetHomeBuildInfoById(id)->BuildType);
        farmlandList.push_back(farmland);
    }
}

Task<> HomeManager::CreateCarpenter(int id)
{
    if (const auto bench = co_await ShowBuilding<CarpenterEntity>(id)) {
        carpenterList.push_back(bench);
    }
}

void HomeManager::BuildUpLevel(int id)
{
    const BuildRow row = GetHomeBuildInfoById(id);
    // The row is tested first, so an unknown id is never marked as begun. A second call for the
    // same id finds it marked and starts no second construction.
    if (row && m_BegunRows.insert(id).second) {
        switch (BuildType(row->BuildType)) {
        case BuildType::Camp:
        case BuildType::Mill:
        case BuildType::TimberMill:
        case BuildType::Refuge: CreateEffect(id); break;
        case BuildType::Furnace:
            if (furnaceEntity) {
                furnaceEntity->SetFurnaceState(FurnaceState::Repair);
                furnaceEntity->DesFurnace();
            }
            CreateFurnaceEffect(id);
            break;
        case BuildType::Farmland:
        // These have no effect to wait for and are built at once. OnCreateBuild leaves out the
        // same two kinds, or each would be added twice.
        case BuildType::CreateCarpenter: CreateHomeInfoByIdOrType(id, HomeCreateType::Build); break;
        }
    }
    if (cachedHomeInfoResponse) {
        auto& unlocked = *cachedHomeInfoResponse->mutable_unlockbuild();
        // Also runs for an id that was already begun, so that IsShowBuildCreateLight stops
        // lighting its spot. remove shifts the other ids forward and erase cuts the tail: taking 7
        // out of 7, 9, 7 leaves 9.
        unlocked.erase(std::remove(unlocked.begin(), unlocked.end(), id), unlocked.end());
    }
}

Task<> HomeManager::CreateEffect(int buildId)
{
    if (const BuildRow row = GetHomeBuildInfoById(buildId)) {
        const auto type = BuildType(row->BuildType);
        // A refuge is the remaining kind that BuildUpLevel sends here, and its effect stays at
        // scale 1 instead of 1.5.
        const bool isLarge = type == BuildType::Camp || type == BuildType::Mill || type == BuildType::TimberMill;
        co_await ShowEffect("Effect_repairCom", buildId, GetBuildPosByPoint(row->ScenePoint),
                            isLarge ? kLargeEffectScale : 1);
    }
}

Task<> HomeManager::CreateFurnaceEffect(int id)
{
    // An existing furnace gives the effect its own position; the row's scene point serves only
    // when there is none.
    const Vec3 position =
        furnaceEntity ? furnaceEntity->GetNode().Position() : GetBuildPosByPoint(GetHomeBuildInfoById(id)->ScenePoint);
    co_await ShowEffect("Effect_repairFurnace", id, position, 1);
}

void HomeManager::OnCreateBuild(const HomeCreateBuildEventArgs& event)
{
    const BuildRow row = GetHomeBuildInfoById(event.buildId);
    // Farmland and benches are built without an effect.
    if (row && row->BuildType != ToNumber(BuildType::Farmland) &&
        row->BuildType != ToNumber(BuildType::CreateCarpenter)) {
        // m_BegunRows is not asked here: BuildUpLevel has already marked the row, so the test
        // would turn away the very building that is due.
        CreateHomeInfoByIdOrType(row->Id, HomeCreateType::Build);
    }
    // Every building light goes, not just the one of this kind, while those in dicTreeLight stay.
    // The exchange empties the member first, so the loop walks a separate map that later calls on
    // the member cannot disturb.
    for (const auto& [name, light] : std::exchange(breathingLightEntities, {})) {
        if (light) {
            light->DesLight();
        }
    }
}

HomeManager::BuildRow HomeManager::GetHomeBuildInfoById(int buildId)
{
    return GameEntry::Tables().TbHome_Build().GetOrDefault(buildId);
}

cfg::RowPtr<cfg::Home_Work> HomeManager::GetHomeWorkInfoById(int workId)
{
    return GameEntry::Tables().TbHome_Work().GetOrDefault(workId);
}

Ref<BuildEntity> HomeManager::GetBuildUpLevel(int type, int sort) const
{
    return FindFirst(buildList,
                     [&](const BuildEntity& building) { return IsBuilding(building.buildInfo, type, sort); });
}

Vec3 HomeManager::GuildBuildPos(int buildType) const
{
    const Ref<BuildEntity> open = FindFirst(buildList, [&](const BuildEntity& building) {
        return IsBuilding(building.buildInfo, buildType, {}) && building.IsUpLevel();
    });
    return open ? open->GetNode().Position() : Vec3(0);
}

bool HomeManager::IsCreateBuild(int type) const
{
    return std::ranges::count(hasBuildList, type) == 0;
}

// The first matching entry decides. 0 means that the reply holds no such building.
int HomeManager::GetBuildLevel(int type, int sort, const HomeInfoResponse& homeInfo)
{
    for (const ::HomeBuild& building : homeInfo.mapbuild()) {
        if (const BuildRow row = GetHomeBuildInfoById(building.id()); IsBuilding(row, type, sort)) {
            return row->BuildLevel;
        }
    }
    return 0;
}

HomeManager::BuildRow HomeManager::CheckLockBuild(int level, int type, int sort)
{
    const auto home = GetModule<HomeModule>().GetEnterHomeInfos();
    if (!home) {
        return nullptr;
    }
    // Counts the buildings of the needed kind, of any sort, that have at least the needed level.
    // For two of level 3, standing levels 3, 4 and 1 give a count of 2, which is enough.
    const auto isMet = [&](const cfg::BuildLevel& need) {
        return need.Num <= std::ranges::count_if(home->mapbuild(), [&](const ::HomeBuild& building) {
                   const BuildRow standing = GetHomeBuildInfoById(building.id());
                   return IsBuilding(standing, need.Type, {}) && standing->BuildLevel >= need.Level;
               });
    };
    // Bound by reference because the address of the row is returned; a copy would be gone by then.
    for (const cfg::Home_Build& row : GameEntry::Tables().TbHome_Build().DataList()) {
        if (IsBuilding(&row, type, sort) && row.BuildLevel == level && home->homelevel() >= row.UnlockHomelevel) {
            // The first row that fits settles the answer: if its needs are not met, the search
            // ends with null. A row without needs passes, since all_of is true for an empty list.
            return std::ranges::all_of(row.UnlockBuildlevel, isMet) ? &row : nullptr;
        }
    }
    return nullptr;
}

HomeManager::BuildRow HomeManager::GetUnLockData(int buildType, std::optional<int> curSort)
{
    if (const auto home = GetModule<HomeModule>().GetEnterHomeInfos()) {
        // When several sorts of a kind are unlocked and none is asked for, the order of this list
        // decides.
        for (const int id : home->unlockbuild()) {
            if (const BuildRow row = GetHomeBuildInfoById(id); IsBuilding(row, buildType, curSort)) {
                return row;
            }
        }
    }
    return nullptr;
}

Ref<BuildEntity> HomeManager::GetRefugeEntity() const
{
    // The unlocked row describes the next level, but it shares kind and sort with the refuge that
    // stands now, and those two find it. Null if nothing is unlocked or no refuge of that sort is
    // listed.
    const BuildRow next = GetUnLockData(ToNumber(BuildType::Refuge), {});
    return next ? GetBuildUpLevel(next->BuildType, next->BuildSort) : nullptr;
}

// ---- Peasants

Task<Ref<PeasantEntity>> HomeManager::CreatePeasantMan()
{
    return CreatePeasantMan(PeasantSex(Random::Range(0, 2)));
}

Task<Ref<PeasantEntity>> HomeManager::CreatePeasantMan(PeasantSex sex)
{
    // The overload above casts a random number to PeasantSex, so values outside the two sexes end
    // here, before anything is counted.
    if (sex != PeasantSex::Man && sex != PeasantSex::WoMan) {
        co_return nullptr;
    }
    const auto showing = HomeScene::Show<PeasantEntity>(
        AssetUtility::Home::GetHomePeasantPrefabPath(sex == PeasantSex::Man ? "NPC1" : "NPC2"));
    // Counted while loading so that PeasantCount includes figures on their way: two shown and one
    // loading make three. A caller that fills up to a limit would otherwise ask for too many.
    ++m_LoadingPeasants;
    co_await Settled(showing);
    // Lowered before the result is read, so that a load that failed does not stay in the count. On
    // success ++workNum follows without another wait, and the total is the same again.
    --m_LoadingPeasants;
    const Ref<PeasantEntity> peasant = showing.Result();
    if (peasant) {
        peasant->SetSex(sex);
        ++workNum;
        peasantList.push_back(peasant);
    }
    co_return peasant;
}

Ref<PeasantEntity> HomeManager::GetIdlePeasant(PeasantSex sex) const
{
    return FindFirst(peasantList, [&](const PeasantEntity& peasant) { return peasant.sex == sex && peasant.IsIdel(); });
}

// A workId of 0 finds a peasant without work, which is how GetIdlePeasant without a sex uses it.
Ref<PeasantEntity> HomeManager::GetPeasantByWorkId(int workId) const
{
    return FindFirst(peasantList, [&](const PeasantEntity& peasant) { return peasant.workId == workId; });
}

// ---- Trees

void HomeManager::CreateAllTree()
{
    for (const cfg::Resource_Spawn& grove : GameEntry::Tables().TbResource_Spawn().DataList()) {
        if (grove.Id > kLastGrove) {
            // Goes on instead of stopping, so the rows need not be sorted by Id.
            continue;
        }
        for (const cfg::ResourceSpawn& tree : grove.ResourceList) {
            GetTreeResIdByInfos(tree.ResourceShapeId, tree.SpawnPoint, grove.Id);
        }
    }
}

Task<> HomeManager::GetTreeResIdByInfos(int id, int point, int spawnId)
{
    // Keeps rows without an asset away from CreateTreeByIdPoint, which reads the shape without a
    // test of its own.
    if (const auto shape = GameEntry::Tables().TbResource_Shape().GetOrDefault(id);
        shape && !shape->AssetName.empty()) {
        co_await CreateTreeByIdPoint(id, point, spawnId);
    }
}

Task<> HomeManager::CreateTreeByIdPoint(int shapeId, int point, int spawnId)
{
    const std::string asset =
        AssetUtility::Home::GetHomeTreePrefabPath(GameEntry::Tables().TbResource_Shape().Get(shapeId).AssetName);
    if (const auto tree = co_await HomeScene::Show<TreeEntity>(asset, kEarly, spawnId)) {
        tree->GetNode().SetPosition(GetBuildPosByPoint(point));
        tree->GetNode().SetName(std::to_string(point));
        // Trees are listed in the order in which their loads finish, not in table order.
        treeEntityList.push_back(tree);
    }
}

// ---- Guide lights

Task<> HomeManager::LoadBreathingLight(std::string name)
{
    const LightType type = BreathingLightEntity::TypeOf(name);
    auto& lights = type == LightType::Build ? breathingLightEntities : dicTreeLight;
    // A light that is already there is only refreshed, each type in its own way. An entry with an
    // empty reference counts as not shown and is loaded again.
    if (const auto shown = lights.find(name); shown != lights.end() && shown->second) {
        type == LightType::Build ? shown->second->hasLightOnShow() : shown->second->SetGuideArrowPos();
        co_return;
    }
    const std::string asset = AssetUtility::Home::GetHomePlayerCorrelationPath("Frame01");
    if (const auto light = co_await HomeScene::Show<BreathingLightEntity>(asset, kEarly, name)) {
        light->GetNode().SetName(name);
        light->IsShowArrow(true);
        light->lightType = type;
        // One that was asked for at the same time could never be put out once it is off the list.
        GameEntry::Entity().HideEntity(std::exchange(lights[name], light));
    }
}

void HomeManager::HideBreathingLight(const std::string& name)
{
    // The entry leaves the map before the light is told to go, so a new request for the name loads
    // a new light. An unknown name does nothing, which Register relies on when no light was lit.
    // Tree lights are not searched.
    if (const auto entry = breathingLightEntities.extract(name); entry && entry.mapped()) {
        entry.mapped()->DesLight();
    }
}

void HomeManager::RemoveBreathingLight(const std::string& name)
{
    // Differs from HideBreathingLight in that the entity is hidden directly, without DesLight.
    if (const auto entry = breathingLightEntities.extract(name)) {
        GameEntry::Entity().HideEntity(entry.mapped());
    }
}

void HomeManager::IsShowBuildCreateLight()
{
    if (!cachedHomeInfoResponse) {
        return;
    }
    // Two unlocked rows of one kind ask for the same name, and LoadBreathingLight leaves a single
    // light for both.
    for (const int id : cachedHomeInfoResponse->unlockbuild()) {
        if (const BuildRow row = GetHomeBuildInfoById(id)) {
            LoadBreathingLight(std::to_string(row->BuildType));
        }
    }
}

} // namespace Vantor
