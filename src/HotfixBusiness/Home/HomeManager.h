#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Task.h"
#include "HotfixBusiness/Home/BuildType.h"
#include "HotfixBusiness/Module/HomeWorkInfo.h"
#include "HotfixCommon/Config/Tables.h"
#include "Main.Runtime/Utility/Singleton.h"

#include <map>
#include <set>

class HomeInfoResponse;

namespace Vantor {

class BreathingLightEntity;
class BuildEntity;
class CarpenterEntity;
class FarmlandEntity;
class FurnaceEntity;
class MillEntity;
class PeasantEntity;
class RefugeEntity;
class TimberMillEntity;
class TreeEntity;
struct HomeCreateBuildEventArgs;
struct HomeMapObjectData;

// What an id names: a row of Home_Build, or one of Home_Work.
enum class HomeCreateType { Build, Hero };

// Shows the village's buildings, trees, peasants and guide lights, which then stay for the whole run, and is the way to
// them. What stands at which level is the server's decision, which HomeModule passes on.
class HomeManager final : public Singleton<HomeManager> {
public:
    using BuildRow = cfg::RowPtr<cfg::Home_Build>;

    // Makes the scene, loads its points and plants the trees.
    Task<> Init();
    // The origin for a point that the map lacks.
    Vec3 GetBuildPosByPoint(int scene_point) const;

    // ---- Buildings. An id without a row is ignored.

    // Shows the buildings of the module's home information that are not shown yet. It ends when they stand or have
    // failed to.
    Task<> EnterHomeSetInfo();
    Task<> CreateHomeInfoByIdOrType(int id, HomeCreateType type);

    // These replace the building of their kind, and hand its stock to the new one.
    Task<> CreateCamp(int id);
    Task<> CreateFurnace(int id);
    Task<> CreateMill(int id);
    Task<> CreateTimberMill(int id);
    Task<> CreateRefuge(int id);
    // These add one.
    Task<> CreateFarmland(int id);
    Task<> CreateCarpenter(int id);

    // Starts the construction of a level that has been paid for.
    void BuildUpLevel(int id);
    Task<> CreateEffect(int buildId);
    Task<> CreateFurnaceEffect(int id);

    static BuildRow GetHomeBuildInfoById(int buildId);
    static cfg::RowPtr<cfg::Home_Work> GetHomeWorkInfoById(int workId);
    // The standing building of that kind and sort. A timber mill is never found.
    Ref<BuildEntity> GetBuildUpLevel(int type, int sort) const;
    // Of the first building of that kind whose upgrade spot is open; else the origin.
    Vec3 GuildBuildPos(int buildType) const;
    // True while none of that kind has been shown.
    bool IsCreateBuild(int type) const;
    static int GetBuildLevel(int type, int sort, const HomeInfoResponse& homeInfo);
    // The row of that level, if the home meets its conditions.
    static BuildRow CheckLockBuild(int level, int type, int sort);
    // The unlocked next level of a building, or of any building of the kind.
    static BuildRow GetUnLockData(int buildType, std::optional<int> curSort);
    // The refuge whose next level is unlocked.
    Ref<BuildEntity> GetRefugeEntity() const;

    bool HasBuild() const { return !buildList.empty(); }
    bool HasRefuge() const { return !refugeList.empty(); }
    bool hasFarmLand() const { return !farmlandList.empty(); }

    // ---- Peasants

    // Of either sex, by chance.
    Task<Ref<PeasantEntity>> CreatePeasantMan();
    Task<Ref<PeasantEntity>> CreatePeasantMan(PeasantSex sex);
    Ref<PeasantEntity> GetIdlePeasant() const { return GetPeasantByWorkId(0); }
    Ref<PeasantEntity> GetIdlePeasant(PeasantSex sex) const;
    Ref<PeasantEntity> GetPeasantByWorkId(int workId) const;
    int HasWorkNum() const { return workNum; }
    // Those that stand and those that are still loading.
    int PeasantCount() const { return workNum + m_LoadingPeasants; }

    // A hero at work has no figure in the scene.
    void StartHeroWork(const cfg::Home_Work& homeWorkCfg, int heroId) {}
    void StopHeroWork(int heroId) {}

    // ---- Trees

    void CreateAllTree();
    // A shape without a picture grows no tree.
    Task<> GetTreeResIdByInfos(int id, int point, int spawnId);
    Task<> CreateTreeByIdPoint(int shapeId, int point, int spawnId);
    bool hasTreeObj() const { return !treeEntityList.empty(); }

    // ---- Guide lights, named by a number: that of a kind of building, or any other for the arrow at the trees

    Task<> LoadBreathingLight(std::string name);
    void HideBreathingLight(const std::string& name);
    void RemoveBreathingLight(const std::string& name);
    // Lights the spot of every kind whose next level is unlocked.
    void IsShowBuildCreateLight();
    int BagCount() const { return static_cast<int>(breathingLightEntities.size()); }

    std::vector<int> hasBuildList; // the kind of each lumberyard, furnace, mill and farmland shown so far
    int workNum = 0;               // peasants
    std::vector<Ref<TreeEntity>> treeEntityList;
    std::shared_ptr<const HomeMapObjectData> pointData;
    std::vector<Ref<FarmlandEntity>> farmlandList;
    Ref<class LumberlardEntity> LumberlardEntity;
    std::shared_ptr<HomeInfoResponse> cachedHomeInfoResponse;
    std::vector<Ref<PeasantEntity>> peasantList;
    std::map<std::string, Ref<BreathingLightEntity>> breathingLightEntities;
    Ref<FurnaceEntity> furnaceEntity;
    Ref<MillEntity> millEntity;
    Ref<TimberMillEntity> timberMillEntity;
    std::vector<Ref<BuildEntity>> buildList; // lumberyard, furnace, mill and refuges
    std::vector<Ref<RefugeEntity>> refugeList;
    std::map<std::string, Ref<BreathingLightEntity>> dicTreeLight;
    std::vector<Ref<CarpenterEntity>> carpenterList;

private:
    template <typename Logic>
    Task<Ref<Logic>> ShowBuilding(int id, int priority = 0);
    template <typename Logic>
    Task<Ref<Logic>> Replace(Ref<BuildEntity> old, int id, int priority = 0);
    void Register(BuildEntity& building);
    void OnCreateBuild(const HomeCreateBuildEventArgs& event);

    std::set<int> m_BegunRows; // standing, loading or under construction
    int m_LoadingPeasants = 0;
};

} // namespace Vantor
