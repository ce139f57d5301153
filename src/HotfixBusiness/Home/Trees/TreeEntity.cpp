#include "HotfixBusiness/Home/Trees/TreeEntity.h"

#include "Engine/Animation/Rig.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Physics/Collider2D.h"
#include "HotfixBusiness/Event/HomeEvents.h"
#include "HotfixBusiness/Home/Character/PlayerEntity.h"
#include "HotfixBusiness/Home/Character/PlayerEntityManager.h"
#include "HotfixBusiness/Home/HomeManager.h"

namespace Vantor {
namespace {

constexpr std::array kCuttingAnimations{"hit", "hit2", "hit3", "hit4", "hit5"};
constexpr float kBrisk = 1.5f;
// A tree over the captain is drawn at this opacity: his figure shows through it, and the tree's shape and the leaves'
// colour stay, as a glass pane would leave them, so that the grove still reads as a grove. An outline through it
// would need a line that the soft, unlined pictures of the village nowhere have.
constexpr float kSeeThrough = 0.35f;
constexpr float kFadePerSecond = 4; // of the opacity: a quarter of a second from whole to faded
// The share of his figure that a tree's picture must cover to be faded: one that only brushes his hat or his boots
// stays whole.
constexpr float kCovers = 0.25f;
constexpr int kSamples = 8; // across and up his figure, where the share is measured

} // namespace

std::vector<Rect> DrawnParts(const SkeletonRenderer& skeleton)
{
    std::vector<Rect> parts;
    const Rig& rig = *skeleton.GetRig();
    for (const Rig::Part& part : rig.parts) {
        if (!part.rest || rig.bones[part.bone].isHidden) {
            continue;
        }
        const Rect rest = RigRect(*part.rest);
        const Mat4 toWorld = skeleton.BoneToWorld(rig.bones[part.bone].name);
        Rect drawn{Vec2(INFINITY), Vec2(-INFINITY)};
        for (const Vec2& corner : {rest.min, rest.max, Vec2{rest.min.x, rest.max.y}, Vec2{rest.max.x, rest.min.y}}) {
            const Vec2 point = Vec2(toWorld * Vec4(corner, 0, 1));
            drawn = {glm::min(drawn.min, point), glm::max(drawn.max, point)};
        }
        parts.push_back(drawn);
    }
    return parts;
}

void TreeMgrEntity::SetAnimation(std::string_view name)
{
    m_Skeleton->SetTimeScale(kBrisk);
    m_Skeleton->SetAnimationName(name);
}

void TreeMgrEntity::OnInit(const UserData& userData)
{
    m_Skeleton = GetNode().GetInChildren<SkeletonRenderer>();
}

cfg::RowPtr<cfg::Resource_Shape> TreeEntity::GetTreeShapeInfos(int id)
{
    return GameEntry::Tables().TbResource_Shape().GetOrDefault(id);
}

void TreeEntity::OnInit(const UserData& userData)
{
    TreeMgrEntity::OnInit(userData);
    m_FirstClip = m_Skeleton->AnimationName();
}

void TreeEntity::OnShow(const UserData& userData)
{
    m_Spawn = GameEntry::Tables().TbResource_Spawn().GetOrDefault(userData.Get<int>());
    m_ShapeInfos = GetTreeShapeInfos(m_Spawn->ResourceList.at(0).ResourceShapeId);
    GameEntry::Event().Subscribe(this, &TreeEntity::OnTreeCutting);
    m_CurrentAnimationIndex = 0;
    m_IsCuttingInProgress = false;
    m_Alpha = 1;
    m_Skeleton->SetSkeletonColor(m_Skeleton->SkeletonColor().WithAlpha(1));
    SetStanding(true);
    // The instance may be that of a tree that has fallen.
    m_Skeleton->ClearTrack();
    m_Skeleton->SetTimeScale(1);
    if (!m_FirstClip.empty()) {
        m_Skeleton->SetAnimation(m_FirstClip, true);
    }
}

void TreeEntity::OnHide(bool isShutdown, const UserData& userData)
{
    GameEntry::Event().UnsubscribeAll(this);
}

// The lower of two figures is drawn in front: a tree whose foot is below the captain's stands before him.
bool TreeEntity::HidesCaptain() const
{
    const Ref<PlayerEntity> captain = PlayerEntityManager::Instance().GetPlayerEntity();
    if (!captain || !m_Skeleton->IsRunning() || !m_Skeleton->GetRig() ||
        GetNode().Position().y >= captain->GetNode().Position().y) {
        return false;
    }
    const Ref<SkeletonRenderer> figure = captain->GetNode().GetInChildren<SkeletonRenderer>();
    const std::optional<Bounds> him = figure && figure->IsRunning() ? figure->PosedBounds() : std::nullopt;
    const std::optional<Bounds> tree = m_Skeleton->PosedBounds();
    if (!him || !tree || glm::any(glm::lessThan(Vec2(tree->max), Vec2(him->min))) ||
        glm::any(glm::lessThan(Vec2(him->max), Vec2(tree->min)))) {
        return false;
    }
    const std::vector<Rect> parts = DrawnParts(*m_Skeleton);
    const Vec2 from = him->min;
    const Vec2 size = Vec2(him->max - him->min);
    int covered = 0;
    for (int i = 0; i < kSamples; ++i) {
        for (int j = 0; j < kSamples; ++j) {
            const Vec2 point = from + size * Vec2{(i + 0.5f) / kSamples, (j + 0.5f) / kSamples};
            covered += std::ranges::any_of(parts, [&point](const Rect& part) { return part.Contains(point); });
        }
    }
    return covered >= kCovers * kSamples * kSamples;
}

void TreeEntity::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    const float wanted = HidesCaptain() ? kSeeThrough : 1;
    if (m_Alpha != wanted) {
        m_Alpha = wanted < m_Alpha ? std::max(wanted, m_Alpha - kFadePerSecond * realElapseSeconds)
                                   : std::min(wanted, m_Alpha + kFadePerSecond * realElapseSeconds);
        m_Skeleton->SetSkeletonColor(m_Skeleton->SkeletonColor().WithAlpha(m_Alpha));
    }
}

void TreeEntity::OnTreeCutting(const StayTreeEventArgs& event)
{
    if (event.Entity != this) {
        return;
    }
    if (!event.isStay) {
        m_CuttingCoroutine.Cancel();
        m_Skeleton->ClearTrack();
        m_IsCuttingInProgress = false;
    } else if (!m_IsCuttingInProgress && !m_IsTreeCut) {
        m_IsCuttingInProgress = true;
        m_CuttingCoroutine = PlayCuttingAnimation();
    }
}

Routine TreeEntity::PlayCuttingAnimation()
{
    if (m_ShapeInfos->IsDisappear != 1) {
        SetAnimation(kCuttingAnimations.front());
        co_return;
    }
    const Seconds stage = Seconds(Milliseconds(m_ShapeInfos->DisappearTime)) / kCuttingAnimations.size();
    for (; m_CurrentAnimationIndex < std::ssize(kCuttingAnimations); ++m_CurrentAnimationIndex) {
        SetAnimation(kCuttingAnimations[m_CurrentAnimationIndex]);
        co_await Delay(stage);
    }
    SetStanding(false);
    DisTreeEntity();
    GameEntry::Event().Fire(PlayerAniamtionEventArgs::Create());
    RespawnTree();
}

void TreeEntity::SetStanding(bool isStanding)
{
    m_IsTreeCut = !isStanding;
    m_Skeleton->SetActive(isStanding);
    Get<PolygonCollider2D>()->SetEnabled(isStanding);
}

void TreeEntity::DisTreeEntity()
{
    std::erase(HomeManager::Instance().treeEntityList, this);
}

Routine TreeEntity::RespawnTree()
{
    co_await Delay(Milliseconds(m_Spawn->SpawnTime));
    co_await HomeManager::Instance().CreateTreeByIdPoint(m_ShapeInfos->Id, std::stoi(GetNode().Name()), m_Spawn->Id);
    GameEntry::Entity().HideEntity(this);
}

std::shared_ptr<TreeData> TreeData::CreateSpawn(int id)
{
    const auto data = ReferencePool::Acquire<TreeData>();
    data->_resourcesSpawnId = id;
    return data;
}

} // namespace Vantor
