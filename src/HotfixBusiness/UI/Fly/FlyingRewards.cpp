/*
 * Sends icons from the main task's bar to an item's place on the main screen. Fly converts both
 * ends to this node's coordinates and starts a FlyItem for each icon, which scatters, flies to the
 * end and returns. An icon is idle exactly while it is a child of the pool, so no other record is
 * kept.
 */
#include "HotfixBusiness/UI/Fly/FlyingRewards.h"

#include "Engine/Core/Random.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Main/UIMainForm.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"

namespace Vantor {
namespace {

constexpr int kScatterReach = 150;
constexpr int kScatterDrop = 80;
constexpr float kTiltDegrees = 30;
constexpr Milliseconds kScatters = 400ms;

constexpr float kFlightSpeed = 2000;
constexpr Seconds kShortestFlight = 300ms;
constexpr Seconds kLongestFlight = 600ms;

} // namespace

VANTOR_CLASS(TaskFlyItem);
VANTOR_CLASS(FlyingRewards);

void TaskFlyItem::OnCreate()
{
    GetBindComponents(GetNode());
    RectImg = m_Img_Icon->GetRect();
    m_EffectPlayer.Init(*this);
    m_EffectPlayer.Disable();
}

void TaskFlyItem::SetIcon(std::string_view icon)
{
    SetSpriteExtensions::SetSpriteByName(m_Img_Icon, "UIGoods", icon);
}

void FlyingRewards::Fly(int itemId, int count)
{
    const auto row = GameEntry::Tables().TbItem().GetOrDefault(itemId);
    const Ref<UIMainForm> main = UIMainForm::Find();
    if (!row || !main || !UIMainForm::HasPlaceFor(itemId)) {
        return;
    }
    const Camera& camera = *GameEntry::Camera().UICamera;
    const Vec2 start = UIHelper::World2UI(camera, main->GetMainTaskRect(), GetRect());
    const Vec2 end = UIHelper::World2UI(camera, main->GetItemWorldPos(itemId), GetRect());
    // Child(0) is another icon on each pass, because FlyItem moves its icon out of the pool before
    // its first wait. With 6 idle icons, a count of 25 sends 6.
    for (int i = 0; i < std::min(count, kMostIcons) && m_Pool->ChildCount() > 0; ++i) {
        FlyItem(m_Pool->Child(0)->Get<TaskFlyItem>(), start, end, row->Icon);
    }
}

Task<> FlyingRewards::FlyItem(Ref<TaskFlyItem> item, Vec2 start, Vec2 end, std::string icon)
{
    const Ref<RectNode> rect = item->GetRect();
    rect->SetParent(GetNode(), false);
    item->SetIcon(icon);
    item->SetAnchorPos(start);
    item->RectImg->SetLocalEulerAngles(Vec3(0));
    item->m_EffectPlayer.Enable();

    const Vec2 scatter =
        start + Vec2{Random::Range(-kScatterReach, kScatterReach), Random::Range(-kScatterDrop, kScatterReach)};
    // Not awaited, so the tilt runs alongside the move below and lasts as long.
    Tweens::LocalRotate(item->RectImg, {0, 0, scatter.x > start.x ? -kTiltDegrees : kTiltDegrees}, kScatters)
        .Unscaled();
    co_await Tweens::AnchorMove(rect, scatter, kScatters).Unscaled();

    // A distance of 900 takes 0.45 s; 200 would take 0.1 s and is held to 0.3, and 1600 is cut
    // from 0.8 to 0.6.
    const Seconds flight(glm::distance(scatter, end) / kFlightSpeed);
    co_await Tweens::AnchorMove(rect, end, std::clamp(flight, kShortestFlight, kLongestFlight))
        .SetEase(Ease::InSine)
        .Unscaled();

    // The trail goes off before the icon jumps back to the pool. The tilt stays until the next
    // flight resets it.
    item->m_EffectPlayer.Disable();
    rect->SetParent(m_Pool, false);
    item->SetAnchorPos(Vec2(0));
}

} // namespace Vantor
