/*
 * Moves one item along its flights and hides it when they end. Flights to or from the character
 * ask AboveCharacter for the place at the moment they need it, and stop if there is none. FlyJump
 * can also hand its item to the bag by an event, and JumpOut leaves the item lying where it lands.
 */
#include "HotfixBusiness/Home/Character/BagItemEntity.h"

#include "Engine/Render/SpriteRenderer.h"
#include "HotfixBusiness/Event/HomeEvents.h"
#include "HotfixBusiness/Home/Character/PlayerEntity.h"
#include "HotfixBusiness/Home/Character/PlayerEntityManager.h"

namespace Vantor {
namespace {

constexpr float kScatter = 1.5f;
constexpr float kLowArc = 1;
constexpr float kHighArc = 2;

} // namespace

std::vector<Vec3> BagItemEntity::GetCenterPosArr(Vec3 selfPos, Vec3 targetPos, float height)
{
    // The middle is raised from the halfway point, not from the higher end: (0, 0, 0) to (4, 2, 0)
    // with height 1 passes through (2, 2, 0).
    return {selfPos, (selfPos + targetPos) / 2.0f + height * kUp, targetPos};
}

void BagItemEntity::OnDesBagItem()
{
    GameEntry::Entity().HideEntity(this);
}

void BagItemEntity::SetSortingOrder(int index)
{
    // Odd pieces form the right column of the stack and are drawn over the left one.
    sprRenderer->SetSortingOrder(index % 2 != 0 ? 2 : 1);
}

void BagItemEntity::SetTransparent(bool isTrue)
{
    sprRenderer->SetColor(Color().WithAlpha(isTrue ? 1 : 0.5f));
}

Routine BagItemEntity::FlyJump(Vec3 point)
{
    Node& node = GetNode();
    const Vec3 landing{point.x + Random::Range(-kScatter, kScatter), point.y + Random::Range(-kScatter, kHighArc), 0};
    node.SetLocalPosition(point);
    Tweens::Spin(node, {0, 0, 360}, 0.4s);
    co_await Tweens::LocalPath(node, GetCenterPosArr(point, landing, kLowArc), 0.5s);
    // Asked for only after the hop, as the character may have walked on meanwhile.
    const std::optional<Vec3> bag = AboveCharacter();
    if (!bag) {
        co_return;
    }
    co_await Tweens::LocalMove(node, *bag, 0.4s);
    if (index != 0) {
        GameEntry::Event().Fire(PlayerBagAddItemEventArgs::Create(this));
        co_await NextFrame(); // the character takes it by then, unless it has just left
    }
    OnDesBagItem();
}

Routine BagItemEntity::BreadFlyToPlayer(Vec3 point)
{
    if (const std::optional<Vec3> hands = AboveCharacter()) {
        Vec3 top = (point + *hands) / 2.0f;
        // Measured from the hands, so that the loaf comes down to them even from a start far
        // below.
        top.y = hands->y + kHighArc;
        GetNode().SetLocalPosition(point);
        co_await Tweens::LocalPath(GetNode(), {point, top, *hands}, 0.4s).SetEase(Ease::Linear);
        OnDesBagItem();
    }
}

void BagItemEntity::FlyThrow(Vec3 target)
{
    Tweens::LocalPath(GetNode(), GetCenterPosArr(GetNode().LocalPosition(), target, kLowArc), 0.3s)
        .OnComplete(this, [this] { OnDesBagItem(); });
}

void BagItemEntity::FlyThrowSky(Vec3 target)
{
    if (const std::optional<Vec3> hands = AboveCharacter()) {
        // FlyThrow starts from where the item is, so it has to be moved first.
        GetNode().SetPosition(*hands);
        FlyThrow(target);
    }
}

Routine BagItemEntity::FlyArc(Vec3 target)
{
    const Vec3 start = GetNode().Position();
    for (float seconds = 0; seconds < 1;) {
        seconds += Time::Delta();
        // The sine is 0 at both ends and 1 halfway, so at 0.5 s the item is 2 above the straight
        // line.
        GetNode().SetPosition(Lerp(start, target, seconds) + kHighArc * std::sin(kPi * seconds) * kUp);
        co_await NextFrame();
    }
    OnDesBagItem();
}

void BagItemEntity::JumpOut()
{
    const Vec3 from = GetNode().LocalPosition();
    const Vec3 hop{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter), 0};
    Tweens::LocalPath(GetNode(), GetCenterPosArr(from, from + hop, kScatter), 0.1s);
}

void BagItemEntity::OnInit(const UserData& userData)
{
    sprRenderer = Get<SpriteRenderer>();
    const Vec3 scale = GetNode().LocalScale();
    GetNode().SetLocalScale({1, scale.y, scale.z});
}

void BagItemEntity::OnShow(const UserData& userData)
{
    // An item shown again must not keep its old index, or FlyJump would offer it to the bag
    // unasked.
    index = 0;
    // Undoes the turn left by a spin that was cut short.
    GetNode().SetLocalEulerAngles(Vec3(0));
}

std::optional<Vec3> BagItemEntity::AboveCharacter()
{
    if (const Ref<PlayerEntity> character = PlayerEntityManager::Instance().playerEntity) {
        return character->GetNode().Position() + kUp;
    }
    // Hides the item here, so a caller that gets no place has only to return.
    OnDesBagItem();
    return std::nullopt;
}

} // namespace Vantor
