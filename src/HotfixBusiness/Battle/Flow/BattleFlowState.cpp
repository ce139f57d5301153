/*
 * Gives the battle's states their common frame: entering records the state in the battle and then
 * calls Begin, and leaving drops the state's event handlers. Ships are created or moved through
 * ExpectShip inside Essential, so a state that awaits them goes on only with a ship in place.
 * BattleEnterState loads in a coroutine and polls in OnUpdate, and the two meet in m_IsComplete.
 */
#include "HotfixBusiness/Battle/Flow/BattleFlowState.h"

#include "HotfixBusiness/Battle/Bullet/BulletCtrl.h"
#include "HotfixBusiness/Battle/Control/FocusCtrl.h"
#include "HotfixBusiness/Battle/Effect/EffectCtrl.h"
#include "HotfixBusiness/Battle/Flow/BattleForms.h"
#include "HotfixBusiness/Battle/Flow/Essential.h"
#include "HotfixBusiness/Battle/Map/MapCtrl.h"
#include "HotfixBusiness/Battle/Role/PlayerShipEntity.h"
#include "HotfixBusiness/Battle/Role/RoleCtrl.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/Net/LoginModule.h"
#include "HotfixBusiness/Net/ServerModule.h"
#include "HotfixCommon/Constant/Constant.h"
#include "HotfixCommon/Utility/TransformExtension.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "Main.Runtime/Services/TraceEventMgr.h"

namespace Vantor {

void BattleFlowState::OnEnter(Machine& fsm)
{
    Battle().BattleState = m_BattleState;
    Begin();
}

void BattleFlowState::OnLeave(Machine& fsm, bool isShutdown)
{
    // A handler left behind could still change the state after another one has taken over.
    GameEntry::Event().UnsubscribeAll(this);
}

void BattleFlowState::ClearField() const
{
    Ctrl<RoleCtrl>().HideAllMonster();
    Ctrl<BulletCtrl>().HideAllBullet();
    Ctrl<EffectCtrl>().HideAllEffect();
}

Node& BattleFlowState::ShipNode() const
{
    return Ctrl<RoleCtrl>().GetPlayerShipEntity()->GetNode();
}

void BattleFlowState::FollowShip() const
{
    Ctrl<FocusCtrl>().SetFollow(Ctrl<RoleCtrl>().GetPlayerShipEntity());
}

Task<> BattleFlowState::CreateShip(int point, int dir)
{
    return Essential(ExpectShip(Ctrl<RoleCtrl>().CreatePlayerShip(RoleCtrl::kPlayerShipId, point, dir)));
}

Task<> BattleFlowState::PlaceShip(int point, int dir, bool endBuff)
{
    return Essential(ExpectShip(Ctrl<RoleCtrl>().RetSetAndRecoverPlayerPos(point, dir, true, endBuff)));
}

Task<> BattleFlowState::PlaceShipAtBornPoint(bool endBuff)
{
    return PlaceShip(Battle().MapTypeCfg->BornPoint, Battle().MapTypeCfg->BornDir, endBuff);
}

Task<> BattleFlowState::ExpectShip(Task<> arrival)
{
    co_await arrival;
    // The load may finish without a ship, and the throw turns that into a failure that Essential
    // can report.
    if (!Ctrl<RoleCtrl>().GetPlayerShipEntity()) {
        throw Error("The player's ship cannot be shown");
    }
}

void BattleFlowState::ReportBattleOver(int gameModel, int levelId, bool isWin, bool isFirst)
{
    const auto& user = GetModule<UserInfoModule>();
    TraceEventMgr::Instance().OnOverBattle(GetModule<LoginModule>().UID, ServerModule::Instance().CellId(), gameModel,
                                           levelId, user.UserLevel(), int{isWin}, int{isFirst}, user.CombatPower());
}

Task<> BattleEnterState::LoadProgress(int bornPoint, int bornDir)
{
    // Cleared before the first wait, so that OnUpdate cannot act on a value from an earlier entry.
    m_IsComplete = false;
    co_await Essential(BattleForms::AttachHud(Battle()));
    // The ship is placed by a map point, so the map controller has to be complete first.
    co_await WaitUntil([this] { return Ctrl<MapCtrl>().CreateComplte(); });
    co_await CreateShip(bornPoint, bornDir);
    // Not awaited: its own wait for FocusCtrl does not hold back m_IsComplete.
    SetCameraData();
    m_IsComplete = true;
}

Task<> BattleEnterState::SetCameraData()
{
    using namespace Constant::BattleDefine;
    VirtualCamera& camera = *GameEntry::Camera().BattleVirtualCamera;
    // The reset comes first, or it would undo the angles set next.
    TransformExtension::ResetTransform(camera.GetNode());
    camera.GetNode().SetEulerAngles(CameraAngle);
    camera.SetFieldOfView(CameraFov);
    camera.SetFollowOffset(CameraOffsetDefault);
    co_await WaitUntil([this] { return Ctrl<FocusCtrl>().CreateComplte(); });
    Ctrl<FocusCtrl>().TakeCamera();
}

void BattleEnterState::OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds)
{
    // The flag covers the HUD and the ship, and AllCtrlComplete covers the controllers; OnLoaded
    // waits for both.
    if (m_IsComplete && Battle().AllCtrlComplete()) {
        OnLoaded();
    }
}

} // namespace Vantor
