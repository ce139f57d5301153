#pragma once

#include "Framework/Entity/EntityLogic.h"
#include "HotfixBusiness/Module/HomeWorkInfo.h"
#include "HotfixCommon/Config/Tables.h"

namespace Vantor {

class CarpenterEntity;
class FarmlandEntity;
class NavigationAgent;
class SkeletonRenderer;
class TreeEntity;
class WorldLabel;

// The log that a peasant tosses into the lumberyard.
class WoodEntity final : public EntityLogic {};

// A villager, who strolls about until given work: cutting wood, hoeing or sawing. The work is in PeasantWork.cpp.
class PeasantEntity final : public EntityLogic {
public:
    static Vec3 CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);

    void SetSex(PeasantSex value) { sex = value; }
    bool IsIdel() const { return workId == 0; }

    void GotoWork(const cfg::Home_Work& row);
    // Ends every step of the work. The peasant then stands until the next patrol is asked for.
    void StopWork();

    // Start and end the patrol. A peasant at work goes on with that.
    void SetRandomDestination();
    void StopRandomMove();

    void ShowNum(int num);
    void UpdateFacingDirection(Vec3 target);

    PeasantSex sex = PeasantSex::Man;
    int workId = 0; // a row of Home_Work
    double carryingWoodCount = 0;

private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // ---- Patrol

    void SendTo(Vec3 target);
    void StandStill();
    void OnArrived();
    void OnInvalidDestination();
    Routine Rest();

    // ---- Work. Each step takes the token of the work that it belongs to.

    Task<> AppointMoveToTree(CancellationToken work);
    Task<> WalkStraight(Vec3 target, float nearEnough, CancellationToken work);
    Task<> MoveToTree(Ref<TreeEntity> tree, CancellationToken work);
    // True when the peasant is laden, false when the tree has fallen.
    Task<bool> StartCuttingTree(Ref<TreeEntity> tree, CancellationToken work);
    Task<> MoveToLumberyard(CancellationToken work);
    Task<> FlyWoodToLumberyard(int woodAmount, CancellationToken work);
    Ref<TreeEntity> FindNearestTree() const;

    void MoveToFarmLand(Ref<FarmlandEntity> farmland);
    void OnFarmLandReached();
    Task<> StartHoeing(Ref<FarmlandEntity> farmland, CancellationToken work);
    Ref<FarmlandEntity> FindNearestFarmland() const;

    void MoveToCarpenter();
    Task<> WaitForNavigationComplete(Ref<CarpenterEntity> carpenter, CancellationToken work);
    Task<> CarpenterAnimation(Seconds delay, Ref<CarpenterEntity> carpenter, CancellationToken work);
    void PlayAtBench(const std::string& clip, Ref<CarpenterEntity> carpenter);

    Ref<SkeletonRenderer> m_Skeleton;
    Ref<NavigationAgent> m_NavAgent;
    Ref<Node> m_PeasantCanvas;
    Ref<WorldLabel> m_NumText;
    bool m_IsFacingRight = true;
    Vec3 m_TargetPosition{0};

    bool m_IsChckMove = false; // the patrol is off
    std::vector<Vec3> m_InvalidPoints;
    Vec3 m_LastPosition{0};
    float m_StuckCheckTimer = 0;
    Routine m_Rest;

    double m_FarmerCarryingWoodLimit = 0;
    double m_FarmerWoodProduceSecond = 3;
    Ref<TreeEntity> m_CurrentTree;
    Ref<FarmlandEntity> m_CurrFarmland;
    Ref<CarpenterEntity> m_Bench; // while sawing
    int m_FlyingLogId = 0;
    CancellationSource m_CancellationTokenSource;
};

} // namespace Vantor
