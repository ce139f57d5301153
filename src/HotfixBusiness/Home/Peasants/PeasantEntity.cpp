/*
 * Runs a villager's life outside work: pick a patrol point, walk there, rest, pick the next. The
 * navigation agent reports back through two events, one leading to the rest and the other to a
 * different point, while the update step catches those who stand still without reporting. A
 * nonzero workId blocks the patrol from starting, and m_IsChckMove makes the patrol's handlers
 * ignore the agent while work steers it.
 */
#include "HotfixBusiness/Home/Peasants/PeasantEntity.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Text/WorldLabel.h"
#include "HotfixBusiness/Event/HomeEvents.h"
#include "HotfixBusiness/Home/HomeScene.h"
#include "HotfixBusiness/Procedure/GameProcedure.h"

namespace Vantor {
namespace {

const std::array<Vec3, 11> kPatrolPoints{{
    {-2.15f, 13.12f, -0.4f},
    {-9.29f, 13.84f, -0.5f},
    {-3.19f, 11.09f, -0.4f},
    {7.31f, 9.05f, -0.4f},
    {-9.282304f, -1.215446f, -0.2f},
    {-4.87f, 1.660002f, -0.2f},
    {-11.42f, -0.46f, -0.2f},
    {4.68f, 4.52f, -0.2f},
    {-1.7f, -10.58f, 0},
    {-1.7f, -4.06f, 0},
    {-7.09f, -1.06f, 0},
}};

const Vec3 kBirthplace{-3.149798f, -2.269003f, 0};
constexpr float kBirthplaceRadius = 2;

constexpr Seconds kRest = 5s;
constexpr float kStuckCheckInterval = 1;
constexpr float kLeastProgress = 0.1f;

void Mirror(Node& node)
{
    node.SetLocalScale(node.LocalScale() * Vec3(-1, 1, 1));
}

} // namespace

void PeasantEntity::SetRandomDestination()
{
    if (!IsIdel()) {
        return;
    }
    m_IsChckMove = false;
    // A rest still pending would otherwise send him off again in the middle of this walk.
    m_Rest.Cancel();
    std::vector<Vec3> candidates(kPatrolPoints.begin(), kPatrolPoints.end());
    std::erase_if(candidates, [this](Vec3 point) { return std::ranges::count(m_InvalidPoints, point) > 0; });
    // Once all eleven points have proved invalid, the marks are dropped and each gets another
    // chance.
    if (candidates.empty()) {
        m_InvalidPoints.clear();
        candidates.assign(kPatrolPoints.begin(), kPatrolPoints.end());
    }
    SendTo(candidates.at(Random::Range(0, static_cast<int>(candidates.size()))));
    m_Skeleton->SetAnimationName("move");
}

void PeasantEntity::StopRandomMove()
{
    if (IsIdel()) {
        StandStill();
    }
}

void PeasantEntity::ShowNum(int num)
{
    m_NumText->SetText(std::to_string(num));
}

void PeasantEntity::UpdateFacingDirection(Vec3 target)
{
    const float x = GetNode().Position().x;
    // Turns just when the target lies behind him; a target at the same x leaves him as he is.
    if (m_IsFacingRight ? target.x < x : target.x > x) {
        m_IsFacingRight = !m_IsFacingRight;
        Mirror(GetNode());
        Mirror(*m_PeasantCanvas); // back again, so that its number can be read
    }
}

void PeasantEntity::OnInit(const UserData& userData)
{
    m_Skeleton = GetNode().GetInChildren<SkeletonRenderer>();
    m_NavAgent = Get<NavigationAgent>();
    m_PeasantCanvas = GetNode().Find("Canvas_ShowItem");
    m_NumText = m_PeasantCanvas->Find("TxtM_Num")->Get<WorldLabel>();
    m_FarmerCarryingWoodLimit = HomeScene::Attribute(cfg::EAttributeType::FarmerCarryingWoodLimit);
    m_FarmerWoodProduceSecond = HomeScene::Attribute(cfg::EAttributeType::FarmerWoodProduceSecond);

    const float angle = Random::Range(0.0f, 2 * kPi);
    const float distance = Random::Range(0.0f, kBirthplaceRadius);
    // Angle and distance are both drawn evenly, so births crowd toward the middle of the circle.
    GetNode().SetPosition(kBirthplace + distance * Vec3(std::cos(angle), std::sin(angle), 0));

    m_NavAgent->arrived.Add(this, &PeasantEntity::OnArrived);
    m_NavAgent->invalidDestination.Add(this, &PeasantEntity::OnInvalidDestination);
}

void PeasantEntity::OnShow(const UserData& userData)
{
    m_PeasantCanvas->SetActive(false);
    GameEntry::Event().Subscribe<PlayerAniamtionEventArgs>(this, [this] { m_Skeleton->SetAnimation("idle", false); });
}

void PeasantEntity::OnHide(bool isShutdown, const UserData& userData)
{
    GameEntry::Event().UnsubscribeAll(this);
    m_CancellationTokenSource.Renew();
}

// A peasant who gets nowhere goes somewhere else. This also starts a new one's first walk.
void PeasantEntity::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    // A resting peasant stands still on purpose and must not count as stuck.
    if (m_IsChckMove || m_Rest.IsPending() || !IsInProcedure(ProcedureEnum::ProcedureHome)) {
        return;
    }
    m_StuckCheckTimer += elapseSeconds;
    if (m_StuckCheckTimer >= kStuckCheckInterval) {
        m_StuckCheckTimer = 0;
        const Vec3 position = GetNode().Position();
        // The stored position starts at the origin, at least 1.8 from any birthplace, so a new
        // peasant passes the first check and is sent off by the second.
        if (glm::distance(position, std::exchange(m_LastPosition, position)) < kLeastProgress) {
            SetRandomDestination();
        }
    }
}

void PeasantEntity::SendTo(Vec3 target)
{
    // Kept so that OnInvalidDestination knows which point to mark; it is set before the agent can
    // report.
    m_TargetPosition = target;
    UpdateFacingDirection(target);
    m_NavAgent->SetDestination(target);
}

void PeasantEntity::StandStill()
{
    // Set before the agent stops, so that a late report from it starts neither a rest nor a new
    // walk.
    m_IsChckMove = true;
    m_NavAgent->Stop();
    m_Skeleton->SetAnimationName("idle");
    m_Rest.Cancel();
}

void PeasantEntity::OnArrived()
{
    if (!m_IsChckMove) {
        m_Rest = Rest();
    }
}

void PeasantEntity::OnInvalidDestination()
{
    if (!m_IsChckMove) {
        if (std::ranges::count(m_InvalidPoints, m_TargetPosition) == 0) {
            m_InvalidPoints.push_back(m_TargetPosition);
        }
        SetRandomDestination();
    }
}

Routine PeasantEntity::Rest()
{
    m_Skeleton->SetAnimationName("idle");
    co_await Delay(kRest);
    SetRandomDestination();
}

} // namespace Vantor
