/*
 * Finds the nodes of map objects by name and plays the end of the airship's repair. After OnInit
 * has subscribed, a completed throw switches the particle effect on, and a completed repair swaps
 * the crashed ship for the repaired one. The nodes of the decorations are not set here and may be
 * missing, so the code tests them before each use.
 */
#include "HotfixBusiness/Home/Map/HomeMapEntityMgr.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider2D.h"
#include "HotfixBusiness/Event/HomeEvents.h"
#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Home/HomeManager.h"
#include "HotfixBusiness/Home/Map/HomeMapMgr.h"

namespace Vantor {
namespace {

constexpr int kRepairedDialogue = 2;
constexpr float kAirShipHeight = 11.11f;
constexpr Seconds kAirShipRise = 2s;

} // namespace

void HomeMapEntityMgr::OnInit()
{
    EventComponent& events = GameEntry::Event();
    // The handlers take no event, so each call has to name the event's type.
    events.Subscribe<ItemThrowCompleteEventArgs>(this, &HomeMapEntityMgr::OnThrowComplete);
    events.Subscribe<RepairCompleteEventArgs>(this, &HomeMapEntityMgr::OnRepairComplete);
    events.Subscribe<OpenFindPathEventArgs>(this, &HomeMapEntityMgr::OnOpenFindPathEventArgs);
    events.Subscribe<CloseFindPathEventArgs>(this, &HomeMapEntityMgr::OnCloseFindPathEventArgs);
    HomeManager::Instance().Init();
}

void HomeMapEntityMgr::ClearData()
{
    GameEntry::Event().UnsubscribeAll(this);
    particleRepairHome.Disable();
}

Ref<Node> HomeMapEntityMgr::GetEntityTransform(const std::string& entityAssetName)
{
    // Goes from the name to an asset path through the map's description, then from the path to the
    // entity. The result is null before HomeMapMgr has loaded the description, for a name it does
    // not list, and while no such entity is found.
    const auto& description = GetModule<HomeMapMgr>().MapSceneItem;
    const auto asset = description ? description->GetAssetPath(entityAssetName) : std::nullopt;
    const Ref<EntityLogic> entity = asset ? GameEntry::Entity().GetEntity(*asset) : nullptr;
    return entity ? &entity->GetNode() : nullptr;
}

void HomeMapEntityMgr::GetComponent()
{
    // Needs the object to be shown already. A call made too early sets polygonCollider2D to null,
    // and InPolygonCollider2D then answers false for every point.
    const Ref<Node> object = GetEntityTransform("PolygonCollider_04");
    const Ref<Node> shape = object ? object->Find("Model/PolygonCollider") : nullptr;
    polygonCollider2D = shape ? shape->Get<PolygonCollider2D>() : nullptr;
}

bool HomeMapEntityMgr::InPolygonCollider2D(Vec2 posV2) const
{
    return polygonCollider2D && polygonCollider2D->Contains(posV2);
}

void HomeMapEntityMgr::OnEffectComplete()
{
    // Swaps the ships before the dialogue is fired. The same method also answers
    // RepairCompleteEventArgs.
    OnRepairComplete();
    GameEntry::Event().Fire(RoleDialogueBeginEventArgs::Create(kRepairedDialogue));
}

void HomeMapEntityMgr::TreeAnimatorPlay(bool play)
{
    // Stores the new state and compares the old one, so the animator is touched only on a change.
    // As m_IsPlay starts false, a first call with false leaves it as it is.
    if (std::exchange(m_IsPlay, play) != play && treeAnim) {
        treeAnim->SetEnabled(play);
    }
}

void HomeMapEntityMgr::SetCrashedAirShipChild(Node& child, bool worldPositionStays) const
{
    if (crasherAirShip) {
        SetParent(crasherAirShip, child, worldPositionStays);
    }
}

void HomeMapEntityMgr::SetParent(Ref<Node> parent, Node& child, bool worldPositionStays)
{
    child.SetParent(parent, worldPositionStays);
}

void HomeMapEntityMgr::InitMapEntity()
{
    HomeManager::Instance().CreateAllTree();
}

void HomeMapEntityMgr::OnRepairComplete()
{
    for (const Ref<Node>& gone : {crasherAirShip, frame01}) {
        if (gone) {
            gone->SetActive(false);
        }
    }
    if (airShip) {
        airShip->SetActive(true);
        Tweens::Move(airShip, Coordinate::Y, kAirShipHeight, kAirShipRise);
    }
}

} // namespace Vantor
