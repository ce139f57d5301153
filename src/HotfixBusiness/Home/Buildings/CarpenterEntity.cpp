/*
 * Plays the bench's saw clips and its "+n" label in answer to two events. Each event names its
 * entity, so a bench ignores what is meant for another. The subscriptions last from OnShow to
 * OnHide.
 */
#include "HotfixBusiness/Home/Buildings/CarpenterEntity.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Text/WorldLabel.h"
#include "HotfixBusiness/Event/HomeEvents.h"
#include "HotfixBusiness/Home/Buildings/CountPopup.h"
#include "HotfixBusiness/Home/Buildings/TimberMillEntity.h"
#include "HotfixBusiness/Home/HomeManager.h"

namespace Vantor {

Vec3 CarpenterEntity::LeftEnd() const
{
    const Ref<BoxCollider2D> box = Get<BoxCollider2D>();
    // Half the collider's width to the left in the node's own space, so a width of 2 gives x = -1
    // before the node's transform applies. Without a collider it is the node's own position.
    return GetNode().ToWorld({box ? -box->Size().x / 2 : 0, 0, 0});
}

void CarpenterEntity::OnInit(const UserData& userData)
{
    m_Skeleton = GetNode().GetInChildren<SkeletonRenderer>();
    m_AddNumText = GetNode().Find("Canvas_ShowItem/TxtM_AddNum")->Get<WorldLabel>();
}

void CarpenterEntity::OnShow(const UserData& userData)
{
    m_AddNumText->SetActive(false);
    if (m_Skeleton) {
        m_Skeleton->SetAnimation(SawClip::kRest, true);
    }
    GameEntry::Event().Subscribe(this, &CarpenterEntity::OnChanageState);
    GameEntry::Event().Subscribe(this, &CarpenterEntity::OnWoodAddNum);
}

void CarpenterEntity::OnHide(bool isShutdown, const UserData& userData)
{
    GameEntry::Event().UnsubscribeAll(this);
}

void CarpenterEntity::OnChanageState(const CarpenterChangeStateEventArgs& event)
{
    using namespace SawClip;
    const std::string& clip = event.state;
    // Clips outside these four are ignored, and only the sawing one loops.
    if (event.entity == this && m_Skeleton && (clip == kRest || clip == kBegin || clip == kSaw || clip == kEnd)) {
        m_Skeleton->SetAnimation(clip, clip == kSaw);
    }
}

void CarpenterEntity::OnWoodAddNum(const CampCarpenterWorkEventArgs& event)
{
    if (event.entity == this && event.num > 0) {
        ShowAddText(event.num);
    }
}

Routine CarpenterEntity::ShowAddText(int num)
{
    m_AddNumText->SetText(fmt::format("+{}", num));
    PopUpCount(m_AddNumText->GetNode());
    co_await Delay(0.5s);
    m_AddNumText->SetActive(false);
    // The mill is looked up after the half second, so it is the one that stands at that moment;
    // without one, only the label has been shown.
    if (const Ref<TimberMillEntity> timberMill = HomeManager::Instance().timberMillEntity) {
        timberMill->SetActiveChild(num);
    }
}

} // namespace Vantor
