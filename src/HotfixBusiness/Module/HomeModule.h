#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Task.h"
#include "HotfixBusiness/Module/BaseModule.h"
#include "HotfixBusiness/Module/HomeWorkInfo.h"
#include "Messages/game/HomeMessage.pb.h"

#include <map>
#include <set>

namespace Vantor {

class PacketNetBase;
struct HomeCreateFarmerEventArgs;

// The home as the server has it: buildings, payments and works. It sends the home's requests and turns their replies
// into calls on the scene.
class HomeModule final : public BaseModule {
public:
    using OnWorkCallback = std::function<void(const HomeOnWorkResponse&)>;

    void OnInit() override;
    void ClearData() override;

    void HomeEnterReq();
    void HomeLeaveRequest();
    // A building's stock.
    void HomeSyncReq(int buildTye, int num, int64_t timer, int throwNum = 0);
    // Hero 0 stands for a peasant. The callback runs once, with the reply.
    void HomeOnWorkReq(int workId, int heroId, OnWorkCallback callback = {});
    // 0 frees every work.
    void HomeOffWorkReq(int workId);
    // The wood put into the store, and that carried afterwards.
    void HomeWoodPutStorageReq(int num, int cayyNum);
    void HomePlayerMoveReq(Vec2 pos);
    void HomeBuildRewardReq(int buildType, int num);
    // `num` is the total paid so far.
    void HomeBuildUpLevelReq(int buildId, int id, int num);

    // The last push, whose lists others edit too. Null before the first.
    std::shared_ptr<HomeInfoResponse> GetEnterHomeInfos() const { return cachedHomeInfoResponse; }
    static cfg::RowPtr<cfg::Home_Work> GetHomeWorkCfg(int id);
    static cfg::RowPtr<cfg::Home_Build> GetHomeBuildCfg(int id);

    // ---- Works

    // Null for an unknown id.
    std::shared_ptr<HomeWorkInfo> GetHomeWork(int id) const;
    HomeWorkStatus GetHomeWorkStatus(int id) const { return allWorkInfosDic.at(id)->Status; }
    void SetWorkStatus(int workId, HomeWorkStatus status);
    int GetHomeWorkNum(int type, HomeWorkStatus status) const;
    int GetHomeWorkUnlockNum(int type) const;
    int GetHomeWorkMaxNum(int type) const;
    int GetWorkingNum() const;
    bool CheckHomeWorkUnlock(int id) const;
    bool CheckHomeWorkUnlock(const cfg::Home_Work& row) const;
    bool CheckBuildLevel(const std::vector<cfg::BuildLevel>& requirements) const;

    // ---- Paying for a building's next level, which `buildId` names

    // Whether it may be paid for now.
    bool IsBuildUnlocked(int buildId) const;
    // 0 while it may not.
    int64_t getBuildNeedItemNum(int buildId, int itemId) const;
    int64_t getBuildThowItemNum(int buildId, int itemId) const;
    static int SumThrowCount(int buildId);
    // True once the cost is reached. The call that reaches it tells the server.
    bool AddItem(int buildId, int itemId, int num);
    // Tells the server of a part payment.
    void HomeBuildUpLevelNum(int buildId, int itemId);

    // ---- Guidance: the character walks there

    // A light marks the place unless `guildType` is 0.
    void GuidanceBuildByType(int build_Type, int guildType);
    void GuidanceShapeByType(int shape_Type);
    // Where what a guidance leads to is drawn, part by part, in the village's units. For a building: the frame of its
    // light, with the count of wood below it; without a light, the pad where its goods are stored or given out; else
    // the building, such as the field. For a shape: the standing tree nearest its place. Nothing for what is not shown.
    std::vector<Rect> GuidedBuildPicture(int build_Type, int guildType) const;
    std::vector<Rect> GuidedShapePicture(int shape_Type) const;

    // ---- Replies and pushes

    Task<> HomeInfoRes(HomeInfoResponse response);
    void HomeEnterRes();
    void HomeSyncRes(const HomeSyncResponse& response);
    Task<> HomeOnWorkRes(HomeOnWorkResponse response);
    void HomeOffWorkRes(const HomeOffWorkRequest& request);
    void HomeWoodPutStorageRes() {}
    // `packet` holds the request that the reply answers, whose totals tell what has been thrown since it was sent; a
    // push answers none.
    void HomeBuildUpLevelRes(const HomeBuildUpLevelResponse& response, const PacketNetBase& packet);
    void HomeBuildUnlockRes(const HomeBuildUnlockResponse& response);

    std::shared_ptr<HomeInfoResponse> cachedHomeInfoResponse;
    int homeLevel = 1;
    double playerCarryWoodLimit = 0; // as it was when the modules started
    std::map<int, std::shared_ptr<HomeWorkInfo>> allWorkInfosDic;
    std::set<int> currentBuildSet; // the rows that stand

private:
    void CheckHomeWorkUnlock();
    void RestoreWorks(const HomeInfoResponse& info);
    void ResumeWorks(const HomeInfoResponse& info);
    void RestorePayments(const HomeInfoResponse& info);
    Task<> SendPeasantTo(std::shared_ptr<const HomeWorkInfo> work);
    void ReleaseWork(const HomeWorkInfo& work);
    void OnCreateFarmer(const HomeCreateFarmerEventArgs& e);
    Task<> CreateMissingPeasants(int64_t total, std::vector<PeasantSex> sexes);

    std::map<int, std::map<int, int>> dicBuildThrowItemNum; // by building and item
    std::map<int, std::map<int, int>> dicBuildToldItemNum;  // the totals last reported, or answered by the server
    std::map<int, OnWorkCallback> onWorkResponseCallbacks;
};

} // namespace Vantor
