#include "HotfixBusiness/Home/Trees/TreeEntity.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Physics/Collider2D.h"
#include "HotfixBusiness/Event/HomeEvents.h"
#include "HotfixBusiness/Home/HomeManager.h"

namespace Vantor {
namespace {

constexpr std::array kCuttingAnimations{"hit", "hit2", "hit3", "hit4", "hit5"};
constexpr float kBrisk = 1.5f;

} // namespace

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
