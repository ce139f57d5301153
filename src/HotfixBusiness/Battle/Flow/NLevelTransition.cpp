/*
 * Plays the shown change of map as a chain of coroutines that Begin starts and does not wait for.
 * The ship and the camera's focus go to the level's transition point, then clouds attached to the
 * camera cover the view while the configuration rows, scenery, monster list and ship position are
 * replaced. The steps share the cloud entity and the direction on Y, which Begin sets before the
 * show starts. If the clouds cannot be loaded, the map changes without a show.
 */
#include "HotfixBusiness/Battle/Flow/NLevelTransition.h"

#include "Engine/Animation/Animator.h"
#include "HotfixBusiness/Battle/Control/FocusCtrl.h"
#include "HotfixBusiness/Battle/Flow/BattleForms.h"
#include "HotfixBusiness/Battle/Map/MapCtrl.h"
#include "HotfixBusiness/Battle/Spawn/SpawnCtrl.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixCommon/Utility/TransformExtension.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Awaitable/AwaitableExtensions.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"
#include "HotfixFramework.Runtime/Entity/EntityComponentExtension.h"

namespace Vantor {
namespace {

constexpr int kDownward = 1; // every other change type climbs
constexpr int kEffectPriority = 10;

constexpr float kPanSpeed = 20;
constexpr float kShortestPan = 0.5f;
constexpr float kLongestPan = 1.5f;
constexpr Seconds kPauseAfterPan = 100ms;

// Into the clouds and out of them, and the least that the ship stays inside.
constexpr Seconds kPhaseTime = 1s;
constexpr float kPlayerOffsetY = 10;
constexpr float kPlayerOffsetZ = 5;
constexpr float kFovChange = 15;

} // namespace

void LevelTransitionEntity::Play(std::string_view state) const
{
    Get<Animator>()->Play(state);
}

void NLevelTransition::Begin()
{
    m_Direction = GetFsm().GetData<int>(BattleData::ChangeType) == kDownward ? -1 : 1;
    TransitionShow();
}

Task<> NLevelTransition::TransitionShow()
{
    // The bare indicator keeps the player's fingers off.
    UIHelper::ShowELoading(false);
    co_await FlyToTransitionPoint();
    if (!co_await LoadEffect()) {
        // This path returns before the common HideELoading, so it hides the indicator itself. It
        // needs no ChangeState, as SetBackgroundTransition goes on to the fight.
        UIHelper::HideELoading();
        co_await SetBackgroundTransition(Battle().IsEnter);
        co_return;
    }
    FollowShip();
    co_await EffectAppear();
    // The map change starts here and overlaps the delay, so the ship stays inside for the longer
    // of the two: a load of 0.4 s still takes 1 s, one of 3 s takes 3 s.
    const Task<> mapChange = EffectLoop();
    co_await Delay(kPhaseTime);
    co_await mapChange;
    co_await EffectEnd();
    // Before the change, which starts another show at once if a further level has been passed meanwhile.
    UIHelper::HideELoading();
    ChangeState<NFight>();
}

Task<> NLevelTransition::FlyToTransitionPoint()
{
    constexpr int kForwardDir = 1;
    const int point = Battle().BattleMainCfg->MapTransPoint;
    co_await PlaceShip(point, kForwardDir, false);
    const Vec3 target = Ctrl<MapCtrl>().GetPos(point);
    const float distance = glm::distance(Ctrl<FocusCtrl>().LocalPosition(), target);
    // The pan lasts distance / 20 seconds, kept within 0.5 and 1.5: 6 units take 0.5 s, 24 take
    // 1.2 s and 60 take 1.5 s.
    co_await Ctrl<FocusCtrl>().MoveToPos(target, std::clamp(distance / kPanSpeed, kShortestPan, kLongestPan));
    co_await Delay(kPauseAfterPan);
}

Task<bool> NLevelTransition::LoadEffect()
{
    const Task<Ref<LevelTransitionEntity>> show = AwaitableExtensions::ShowEntityAsync<LevelTransitionEntity>(
        EntityComponentExtension::GenEntityId(), AssetUtility::Entity::GetBattleEffectEntityAsset("common/Effect_zc"),
        Battle().EntityGroupEffect, kEffectPriority);
    // The entity component logs a failure.
    m_TransitionEntity = co_await Settled(show) == TaskStatus::Succeeded ? show.Result() : nullptr;
    if (!m_TransitionEntity) {
        co_return false;
    }
    Node& effect = m_TransitionEntity->GetNode();
    effect.SetParent(GameEntry::Camera().TranMainCam);
    TransformExtension::ResetLocalTransform(effect);
    co_return true;
}

Task<> NLevelTransition::EffectAppear()
{
    BattleForms::FadeFightForm(0);
    m_TransitionEntity->DoAppear();
    co_await Travel(kPlayerOffsetY, kFovChange);
}

Task<> NLevelTransition::EffectLoop()
{
    m_TransitionEntity->DoLoop();
    // The rows come first, because LoadMapData takes the path of the new map from MapTypeCfg.
    Battle().SetBattleCfgData();
    Ctrl<MapCtrl>().UnLoadAll();
    co_await Ctrl<MapCtrl>().LoadMapData();
    co_await Ctrl<MapCtrl>().LoadAll();
    Ctrl<SpawnCtrl>().SetMapMonsterList();
    // A descent starts 5 above the born point and a climb 5 below it, and EffectEnd travels those
    // 5 units back.
    co_await PlaceShipAtBornPoint(false);
    // The last phase brings it to the height of the fight.
    ShipNode().SetLocalPosition(ShipNode().LocalPosition() - kUp * (m_Direction * kPlayerOffsetY / 2));
}

Task<> NLevelTransition::EffectEnd()
{
    m_TransitionEntity->DoEnd();
    co_await Travel(kPlayerOffsetY / 2, -kFovChange);
    GameEntry::Entity().HideEntity(std::exchange(m_TransitionEntity, nullptr));
    BattleForms::FadeFightForm(1);
    RefreshFightForm();
}

// The field of view ends where it began: a descent adds 15 in EffectAppear and takes 15 away in
// EffectEnd, a climb does the reverse. The result is a delay as long as the tweens, not the tweens
// themselves.
Wait NLevelTransition::Travel(float climb, float widening) const
{
    const Vec3 from = ShipNode().LocalPosition();
    Tweens::LocalMove(ShipNode(), Coordinate::Y, from.y + m_Direction * climb, kPhaseTime).SetEase(Ease::Linear);
    Tweens::LocalMove(ShipNode(), Coordinate::Z, from.z + kPlayerOffsetZ, kPhaseTime).SetEase(Ease::Linear);
    GameEntry::Camera().ChangeBattleFOV(-m_Direction * widening, static_cast<float>(kPhaseTime.count()));
    return Delay(kPhaseTime);
}

} // namespace Vantor
