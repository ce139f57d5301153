#pragma once

#include "HotfixBusiness/Home/BuildType.h"
#include "HotfixBusiness/Home/Character/RoleMgrEntity.h"
#include "HotfixCommon/Config/Tables.h"

#include <algorithm>
#include <map>
#include <optional>

namespace Vantor {

class BagItemEntity;
class BuildEntity;
class Canvas_ShowItem;
class CarpenterEntity;
class Collider2D;
class FarmlandEntity;
class GuideLineController;
class TimberMillEntity;
class TreeEntity;
struct GuidanceMoveEventArgs;
struct PlayerBagAddItemEventArgs;

// The player's character. The stick walks it, and the zones that it stands in decide what it does.
// Its parts are in PlayerEntity.cpp (life and movement), PlayerZones.cpp, PlayerBag.cpp and PlayerWork.cpp.
class PlayerEntity final : public RoleMgrEntity {
public:
    using CostMap = std::map<int, int64_t>; // by item

    // Every frame, with the state of the stick.
    void MoveTarget(Vec2 direction, bool isDraging);
    // Fades the bag too.
    void IsShowPlayer(bool istrue) override;
    // Pales the figure among the trees.
    void SetTransparent(bool transparent);

    // ---- The bag

    // Shows the wood of the module's home information, unless some is shown.
    void InitPlayerBag();
    // Sets the carried wood, within the limit. A gain is reported unless `isInit`.
    void SetBagWoodItemNum(int num, bool isInit);
    // Takes up to `num` wood out, reports it as stored, and says how much it was.
    int PutBagWoodItemNum(int num);
    bool isBagHaveObj() const { return !m_BagItemEntities.empty(); }

    // The cost of the unlocked level of that kind, which becomes the one to pay for; empty when there is none.
    CostMap ReasonTypeSetInfo(BuildType buildType);
    static cfg::RowPtr<cfg::Home_Build> GetBuildInfoByType(BuildType type);
    static CostMap GetBuildUpLevelItem(cfg::RowPtr<cfg::Home_Build> info);

    // Whether a spot that takes wood toward a level of that kind of building is stood in.
    bool IsInSpotOf(BuildType type) const
    {
        return std::ranges::any_of(m_ThrowZones,
                                   [type](const ThrowZone& stood) { return stood.type == type && IsOpenPlot(stood); });
    }

    // Whether it stands where a building's work is done: on the lumberyard's log box, the mill's counter or the field.
    bool IsAtWorkOf(BuildType type) const;

    // Whether a guidance is walking it.
    bool IsGuidedWalking() const;

    double currentWoodCount = 0;     // carried, never past the limit
    double currentWoodCountReal = 0; // as shown
    double CarryingWoodLimit = 0;

private:
    // The serial ids of one sound's playings.
    class Sound {
    public:
        explicit Sound(int soundId) : m_SoundId(soundId) {}
        void Play();
        void StopAll();

    private:
        int m_SoundId;
        std::vector<int> m_Playing;
    };

    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void Animate(Vec2 heading, bool isWalking);
    void SetActiveGuildLight();
    void OnBagItemThrow() {}
    void OnStopStayTree();
    void OnGuidanceMoveToBuild(const GuidanceMoveEventArgs& event);

    // ---- Zones

    void OnZoneEntered(Collider2D& zone);
    void OnZoneLeft(Collider2D& zone);
    void EnterTree(Ref<TreeEntity> tree);
    // The path line to the standing tree nearest him, which he walks to himself.
    void ShowWayToTrees();
    void LeaveTree(Ref<TreeEntity> tree);
    void EnterFarmland(Ref<FarmlandEntity> farmland);
    void LeaveFarmland();
    // A zone that takes wood: the lumberyard's store, or a spot where wood pays for a level of `type`.
    struct ThrowZone {
        Ref<Collider2D> zone;
        std::optional<BuildType> type; // none for the store
        Vec3 target;
        Ref<BuildEntity> receiver;
        Ref<BuildEntity> plot; // a cottage's, which takes wood for the level of its own plot only
    };

    // Whether the zone's plot, if it has one, is the one whose next level is open, where its frame is lit.
    static bool IsOpenPlot(const ThrowZone& zone);
    void EnterThrowZone(ThrowZone zone);
    void LeaveThrowZone(const Collider2D& zone);
    // The latest entered of the zones stood in that takes wood now, which it makes the one thrown into.
    bool ChooseThrowZone();
    void LeaveBench(Ref<CarpenterEntity> bench);
    void LeaveTimberMill(const TimberMillEntity& timberMill);

    // ---- The bag

    int CarriedWood() const { return ToInt(currentWoodCount); }
    void SpendWood(int num) { SetBagWoodItemNum(ToInt(currentWoodCount -= num), false); }
    void TrimStack();
    Task<> newBagItemEntity();
    void IsLockWood(bool active);
    void OnSwitchStateBag(bool show);
    bool isStayTree() const { return !m_CurrentTreeEntities.empty(); }
    void StayTree();
    void OnBagAddItem(const PlayerBagAddItemEventArgs& event);

    // ---- Throwing, collecting and sawing

    void IsThowItem();
    Routine StayBuildStore(Vec3 targetPos);
    Routine StayThowItemCoroutine(Vec3 targetPos);
    int TakeWoodForBuilding(int most);
    void SendThrownWood();
    void StopThrowItemCoroutine();
    void ReportThrownToLevel();
    Routine ProduceBreadAsync();
    Routine CollectWoodPlanks(Ref<TimberMillEntity> timberMillEntity);
    static Task<> GetWoodPlankEntity(Vec3 from);
    void SawmillingCarpenter(Ref<CarpenterEntity> carpenter);
    Routine CarpenterAnimation(Seconds delay, Ref<CarpenterEntity> carpenter);
    void PlayAtBench(const std::string& clip, Ref<CarpenterEntity> carpenter);
    // In the bag and the lumberyard together.
    int64_t WoodAtHand() const;

    Ref<Body2D> m_Rigidbody2D;
    Ref<GuideLineController> m_GuideLine;
    bool m_WasMoving = false; // since the position was last reported
    bool m_IsTransparent = false;
    Sound m_ChopSound{4001};
    Sound m_ThrowSound{4002};

    Ref<Node> m_Bag;
    Ref<Canvas_ShowItem> m_PlayerCanvas;
    std::vector<Ref<BagItemEntity>> m_BagItemEntities; // the stack, from the bottom
    int m_WantedPieces = 0;
    bool m_BagShow = false;

    std::vector<Ref<TreeEntity>> m_CurrentTreeEntities;
    float m_StayAddTime = 0;
    Ref<FarmlandEntity> m_CurrentFarmlandEntity;
    bool m_IsProductionBread = false;
    bool m_AtCounter = false; // the mill's

    bool m_IsStayThowItem = false;       // some zone that takes wood is stood in
    std::vector<ThrowZone> m_ThrowZones; // stood in, in the order of entry
    Ref<Collider2D> m_ThrowZone;         // that of the running routine
    Ref<Collider2D> m_NoWoodToldZone;    // stood in, and told that no wood is carried
    bool m_IsBuildStore = false;         // the zone is the lumberyard's store, and no upgrade spot
    Ref<BuildEntity> m_ThowBuild;
    Vec3 m_TargetThowPos{0};
    cfg::RowPtr<cfg::Home_Build> m_EnterBuildInfo;
    Routine m_ThrowItemCoroutine;
    int64_t m_LastThowTime = 0;
    int m_CurrentThrowNum = 0;   // stored, and not yet reported
    int m_UnreportedBuildId = 0; // a level toward which wood has been thrown since the server heard of it

    Routine m_BreadCoroutine;
    Routine m_WoodPlankCoroutine;
    int m_PlanksTaken = 0; // and not yet reported
    Routine m_SawingCoroutine;
    bool m_IsSawmilling = false;
    std::string m_BenchClip;
};

} // namespace Vantor
