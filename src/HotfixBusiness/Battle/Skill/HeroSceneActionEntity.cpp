/*
 * Shows a hero's skeleton from the data that comes with each show: OnShow first places the node,
 * then starts the action. With action type 1 the end of the clip leads to OnComplete, which hides
 * the entity, and OnHide drops that subscription again.
 */
#include "HotfixBusiness/Battle/Skill/HeroSceneActionEntity.h"

#include "HotfixBusiness/Battle/ConstLayerDefine.h"
#include "HotfixBusiness/Battle/Role/BattleMathHelper.h"
#include "HotfixCommon/Utility/TransformExtension.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {
namespace {

constexpr int kPlaceWithOffset = 1;
constexpr int kActOnce = 1;

} // namespace

void HeroSceneActionEntity::OnInit(const UserData& userData)
{
    m_Skeleton = TransformExtension::FindChildComponent<SkeletonRenderer>(GetNode(), "model");
    m_Skeleton->SetSortingLayer(ConstSortLayerDefine::EffectTop);
}

void HeroSceneActionEntity::OnShow(const UserData& userData)
{
    const HeroSceneActionData& data = userData.Get<HeroSceneActionData>();
    SetPosition(data);
    SetAction(data);
}

void HeroSceneActionEntity::OnHide(bool isShutdown, const UserData& userData)
{
    m_Skeleton->completed.RemoveAll(this);
}

void HeroSceneActionEntity::SetPosition(const HeroSceneActionData& data) const
{
    // An empty HeroParam counts as 0 and leaves the node where it is. A first entry of 1 needs two
    // more, or `at` throws: 1, 2, -1 with a start of (10, 0, 5) gives (12, 0, 4).
    if (ToInt(EntryOr(data.HeroParam, 0)) == kPlaceWithOffset) {
        GetNode().SetPosition(data.StartPos + Vec3(data.HeroParam.at(1), 0, data.HeroParam.at(2)));
        GetNode().SetRotation(glm::identity<Quat>());
    }
}

void HeroSceneActionEntity::SetAction(const HeroSceneActionData& data)
{
    if (data.ActionType == kActOnce) {
        m_Skeleton->SetAnimation(data.Action.at(0), false);
        m_Skeleton->completed.Add(this, &HeroSceneActionEntity::OnComplete);
    }
}

void HeroSceneActionEntity::OnComplete()
{
    m_Skeleton->ClearTrack();
    GameEntry::Entity().HideEntity(this);
}

} // namespace Vantor
