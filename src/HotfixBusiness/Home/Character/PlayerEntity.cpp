/*
 * Moves the player's character, picks its animation and ties each show and hide to the event bus,
 * the physics body and the stored home information. MoveTarget takes the stick's state and passes
 * a heading to Animate, which ranks tree and field work above walking, and walking above sawing.
 * OnInit must come first, since it fetches the parts the other methods use. OnHide stores the
 * position from which a later OnInit starts.
 */
#include "HotfixBusiness/Home/Character/PlayerEntity.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Physics/Body2D.h"
#include "Framework/Sound/SoundComponent.h"
#include "HotfixBusiness/Event/HomeEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Home/Buildings/BreathingLightEntity.h"
#include "HotfixBusiness/Home/Buildings/CarpenterEntity.h"
#include "HotfixBusiness/Home/Buildings/FarmlandEntity.h"
#include "HotfixBusiness/Home/Character/BagItemEntity.h"
#include "HotfixBusiness/Home/Character/Canvas_ShowItem.h"
#include "HotfixBusiness/Home/HomeManager.h"
#include "HotfixBusiness/Home/HomeScene.h"
#include "HotfixBusiness/Home/Map/HomeMapEntityMgr.h"
#include "HotfixBusiness/Home/Path/GuideLineController.h"
#include "HotfixBusiness/Module/HomeModule.h"
#include "HotfixFramework.Runtime/Sound/SoundComponentExtension.h"

namespace Vantor {
namespace {

constexpr float kSpeed = 3;
const Vec3 kStart{-2.93f, -10.58f, 0};

void Fade(const Node& node, bool isPale)
{
    for (const Ref<Renderer>& renderer : node.GetAllInChildren<Renderer>(Search::IncludeInactive)) {
        renderer->SetColor(Color().WithAlpha(isPale ? 0.5f : 1));
    }
}

} // namespace

void PlayerEntity::MoveTarget(Vec2 direction, bool isDraging)
{
    m_Rigidbody2D->SetVelocity(isDraging ? direction * kSpeed : Vec2(0));
    // The stick overrides a guidance, which is stopped before its direction is read.
    if (isDraging) {
        m_GuideLine->StopWalking();
    }
    const Vec2 guided = m_GuideLine->WalkingDirection();
    const bool isWalking = isDraging || guided != Vec2(0);
    Animate(isDraging ? direction : guided, isWalking);
    if (isWalking) {
        GameEntry::Event().Fire(HomeCamMoveEventArgs::Create(true));
    } else if (m_WasMoving) {
        // Sent once per walk, on the first frame at rest: for walking, walking, still, still it
        // goes out on the third.
        GetModule<HomeModule>().HomePlayerMoveReq(GetNode().Position());
    }
    m_WasMoving = isWalking;
}

bool PlayerEntity::IsGuidedWalking() const
{
    return m_GuideLine && m_GuideLine->WalkingDirection() != Vec2(0);
}

void PlayerEntity::IsShowPlayer(bool istrue)
{
    RoleMgrEntity::IsShowPlayer(istrue);
    Fade(*m_Bag, !m_ShowPlayer || m_IsTransparent);
}

void PlayerEntity::SetTransparent(bool transparent)
{
    m_IsTransparent = transparent;
    Fade(m_Skeleton->GetNode(), transparent);
    // The bag hangs below the skeleton, so the fade above recoloured it too. This call settles it
    // from both flags: leaving the trees while m_ShowPlayer is false turns the bag solid, then
    // pale again.
    IsShowPlayer(m_ShowPlayer);
}

void PlayerEntity::OnInit(const UserData& userData)
{
    RoleMgrEntity::OnInit(userData);
    m_Rigidbody2D = Get<Body2D>();
    m_Rigidbody2D->contacts.entered.Add(this, &PlayerEntity::OnZoneEntered);
    m_Rigidbody2D->contacts.exited.Add(this, &PlayerEntity::OnZoneLeft);
    m_GuideLine = Get<GuideLineController>();
    m_Bag = m_Skeleton->GetNode().GetInChildren<BoneFollower>()->GetNode().Find("Bag");
    m_PlayerCanvas = GetNode().Find("Canvas_ShowItem")->Get<Canvas_ShowItem>();
    GetModule<HomeMapEntityMgr>().GetComponent();
    CarryingWoodLimit = HomeScene::Attribute(cfg::EAttributeType::CarryingWoodLimit);

    const auto home = GetModule<HomeModule>().GetEnterHomeInfos();
    // A coordinate of exactly 0 counts as unset: a stored (0, 4) leads to kStart, while (2, 4) is
    // used as it is.
    const bool hasPlace = home && home->playerx() != 0 && home->playery() != 0;
    GetNode().SetPosition(hasPlace ? Vec3(home->playerx(), home->playery(), 0) : kStart);
    if (!hasPlace) {
        Face(1);
    }
}

void PlayerEntity::OnShow(const UserData& userData)
{
    EventComponent& events = GameEntry::Event();
    events.Subscribe(this, &PlayerEntity::OnBagAddItem);
    // The next two handlers take no argument, so their event types must be named; the others give
    // theirs through the parameter.
    events.Subscribe<PlayerItemThrowEventArgs>(this, &PlayerEntity::OnBagItemThrow);
    events.Subscribe<PlayerAniamtionEventArgs>(this, &PlayerEntity::OnStopStayTree);
    events.Subscribe(this, &PlayerEntity::OnGuidanceMoveToBuild);
    m_Rigidbody2D->SetEnabled(true);

    // InitPlayerBag leaves wood that is already shown alone, so the counts of an earlier show are
    // cleared first.
    currentWoodCount = currentWoodCountReal = 0;
    m_PlayerCanvas->SetReduceData(0);
    InitPlayerBag();
}

void PlayerEntity::OnHide(bool isShutdown, const UserData& userData)
{
    GameEntry::Event().UnsubscribeAll(this);
    if (isShutdown) {
        return;
    }
    m_Rigidbody2D->SetEnabled(false); // which leaves every zone, with the reports that are due
    m_WantedPieces = 0;
    TrimStack();
    // The pool may drop this instance before the next visit.
    if (const auto home = GetModule<HomeModule>().GetEnterHomeInfos()) {
        home->set_playerx(GetNode().Position().x);
        home->set_playery(GetNode().Position().y);
    }
}

void PlayerEntity::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    if (isStayTree()) {
        StayTree();
    }
    if (m_IsStayThowItem) {
        IsThowItem();
    }
    SetActiveGuildLight();
}

void PlayerEntity::Animate(Vec2 heading, bool isWalking)
{
    // The first match wins: while a tree is held "kanshu" plays even if the character walks.
    if (isStayTree()) {
        OnSwitchState("kanshu");
    } else if (m_IsProductionBread) {
        OnSwitchState("chudi");
        GameEntry::Event().Fire(FarmLandPlayAniamtorEventArgs::Create(true, m_CurrentFarmlandEntity));
    } else if (isWalking) {
        OnSwitchState("move");
        Face(heading.x > 0 ? 1 : -1);
    } else if (!m_IsSawmilling) {
        OnSwitchState("idle");
    } else if (m_Skeleton->AnimationName() != m_BenchClip) {
        // Reached when another clip, such as "move", has replaced the bench's. The check on the
        // name keeps the clip from being set again every frame.
        Face(1);
        m_Skeleton->SetAnimation(m_BenchClip, m_BenchClip == SawClip::kSaw);
    }
}

void PlayerEntity::SetActiveGuildLight()
{
    for (const auto& [name, light] : HomeManager::Instance().breathingLightEntities) {
        if (light) {
            const float distance = glm::distance(GetNode().Position(), light->GetNode().Position());
            light->SetActiveSelf(distance <= BreathingLightEntity::kOpeningDistance);
        }
    }
}

void PlayerEntity::OnStopStayTree()
{
    // Lasts until the next Animate, which goes back to "kanshu" while a tree is still held.
    OnSwitchState("idle");
}

void PlayerEntity::OnGuidanceMoveToBuild(const GuidanceMoveEventArgs& event)
{
    GameEntry::Event().Fire(MoveCameraToTargetEventsArgs::Create(event.targetPos));
    m_GuideLine->SetDestination(event.targetPos);
}

void PlayerEntity::Sound::Play()
{
    const SoundComponent& sounds = GameEntry::Sound();
    // Drops the ids that have ended, so the list does not grow with each playing. A sound still
    // loading has no voice yet but must stay stoppable: of 5 loading, 6 ended and 7 playing, 5 and
    // 7 remain.
    std::erase_if(m_Playing,
                  [&](int serialId) { return !sounds.IsLoadingSound(serialId) && !sounds.GetVoice(serialId); });
    if (const std::optional<int> serialId = SoundComponentExtension::PlayHomeSound(m_SoundId)) {
        m_Playing.push_back(*serialId);
    }
}

void PlayerEntity::Sound::StopAll()
{
    // The list is emptied before the first stop, so a second StopAll finds nothing to do.
    for (const int serialId : std::exchange(m_Playing, {})) {
        GameEntry::Sound().StopSound(serialId);
    }
}

} // namespace Vantor
