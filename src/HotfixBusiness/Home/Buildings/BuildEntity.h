#pragma once

#include "Framework/Entity/EntityLogic.h"
#include "HotfixBusiness/Home/BuildType.h"
#include "HotfixCommon/Config/Tables.h"

#include <map>

namespace Vantor {

class BoxCollider2D;
class SkeletonRenderer;

// A building that can be upgraded: its row, what its next level costs, its store and its zone. It is shown with the id
// of its row.
class BuildEntity : public EntityLogic {
public:
    // ---- The next level

    // Reads ItemLimit anew.
    virtual void GetNextUnLockLimtitData();
    // The next level has been unlocked: opens the spot.
    void LockNextUoLevelVBuild(const cfg::Home_Build& buildData);
    void IsShowBuildInfo(bool isShow) { GetNextUnLockLimtitData(); }
    virtual bool isUnLockNextBuild();
    bool IsUpLevel() const;
    // Counts a delivery. True when the need is met, though never for the first delivery of an item.
    virtual bool AddItem(int id, double num);
    void SetActiveLight(bool active) const;

    // ---- The store

    // Whether it has room.
    bool BuildStoreItemNum() const { return WoodStorageLimit != 0 && WoodStorageLimit > StoredAmount(); }
    // What the store holds: the lumberyard counts its wood apart.
    virtual double StoredAmount() const { return curStoreNum; }
    // Takes all or nothing.
    void BuildStoreItem(int itemId, double num);
    // The capacity.
    double GetBuildStoreNum() const { return WoodStorageLimit; }
    // Takes over the goods of the level that it replaces.
    virtual void InheritStock(const BuildEntity& replaced) { curStoreNum = replaced.curStoreNum; }

    BuildType GetBuildType() const { return buildType; }
    virtual void PlayAnimation(const std::string& name);
    // Activates the children of that name.
    virtual void SetActiveChild(const std::string& name);
    Vec2 GetEntityColliderSize() const;
    Vec3 GetEntityColliderPos() const;

    // Takes it out of sight and out of play, but keeps it, and with it its stock, for the level that follows.
    void Retire();
    void DesBuildEntity();

    std::map<int, double> ItemLimit; // what the next level needs of each item; empty while there is none
    std::map<int, double> hasItem;
    cfg::RowPtr<cfg::Home_Build> buildInfo;
    double WoodStorageLimit = 0; // the capacity, whatever the goods
    double curStoreNum = 0;
    BuildType buildType{};
    Ref<BoxCollider2D> collider;

protected:
    // An override calls these first.
    void OnInit(const UserData& userData) override { GetComponents(); }
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;
    virtual void GetComponents();

    cfg::RowPtr<cfg::Home_Build> NextLevel() const;

    Ref<SkeletonRenderer> m_Skeleton; // may be none
};

// Pooled records of buildings.
struct BuildData {
    void Clear() {}
};

struct LumberlardData {
    static std::shared_ptr<LumberlardData> CreateData(const cfg::Home_Build& row);
    void Clear() { *this = {}; }

    int BuildType = 0;
    int BuildSort = 0;
    int BuildLevel = 0;
    int UnlockHomeLevel = 0;
    std::vector<cfg::BuildLevel> UnlockBuildLevel;
    std::vector<cfg::ItemNeed> UpNeed;
    int UpThrow = 0;
    std::string AssetName;
    int BuildId = 0;
};

} // namespace Vantor
