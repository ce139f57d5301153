/*
 * Marks a place to go to, as a frame at a building's spot or an arrow at the trees. OnShow resets
 * the reused instance, reads its kind from the name and places it. From then on OnUpdate measures
 * the distance to the character, and either opens and folds the frame or takes a tree light away.
 * The delayed reminder and OnUpdate share isEnter, which tells whether the frame is meant to be
 * open.
 */
#include "HotfixBusiness/Home/Buildings/BreathingLightEntity.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider2D.h"
#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Home/Buildings/FurnaceEntity.h"
#include "HotfixBusiness/Home/Character/PlayerEntity.h"
#include "HotfixBusiness/Home/Character/PlayerEntityManager.h"
#include "HotfixBusiness/Home/HomeManager.h"
#include "HotfixBusiness/Module/HomeModule.h"
#include "HotfixBusiness/Module/ItemModule.h"

namespace Vantor {
namespace {

constexpr float kTreeLightReach = 4;
constexpr Seconds kFolding = 0.3s;
constexpr Seconds kReminder = 3s;
// Between the foot of the frame and the count below it.
constexpr float kPaymentGap = 0.35f;

} // namespace

LightType BreathingLightEntity::TypeOf(const std::string& name)
{
    using enum BuildType;
    // The whole name must match: "11" is the Camp and gives a building's light, while "3", the
    // Farmland, is not in the list and gives a tree light.
    const auto isNamed = [&](BuildType type) { return name == std::to_string(ToNumber(type)); };
    return std::ranges::any_of(std::array{Camp, Mill, TimberMill, Refuge, Furnace}, isNamed) ? LightType::Build
                                                                                             : LightType::Tree;
}

void BreathingLightEntity::IsShowArrow(bool active)
{
    m_Arrow->SetActive(active);
    if (active) {
        m_Arrow->GetInChildren<Animator>()->Play("Anim_arrow");
    }
}

void BreathingLightEntity::SetLightSelfPos(int buildType)
{
    const HomeManager& home = HomeManager::Instance();
    switch (BuildType(buildType)) {
    case BuildType::Camp: return Place({1.55f, 1.65f, 0}, {3.37f, 2.35f});
    case BuildType::Mill: return Place({1.77f, -5.47f, 0}, {2.7f, 2.45f});
    case BuildType::TimberMill:
        // Only this kind raises the frame's layer; OnShow puts the template's layer back before
        // the instance serves as another light.
        m_Frame->SetSortingLayer(SortingLayer::SceneTop);
        return Place({-1.08f, 5.56f, 0}, {2.22f, 2.4f});
    case BuildType::Refuge: {
        const Ref<BuildEntity> refuge = home.GetRefugeEntity();
        // While there is no refuge the light is hidden and this flag makes OnUpdate call here
        // again. The first call that finds one clears the flag, shows the light and fits the frame
        // to the refuge's collider.
        m_AwaitsRefuge = !refuge;
        SetVisible(!m_AwaitsRefuge);
        if (refuge) {
            Place(refuge->GetEntityColliderPos(), refuge->GetEntityColliderSize());
        }
        return;
    }
    case BuildType::Furnace:
        m_Arrow->SetLocalPosition(Vec3(0));
        // Without a furnace entity the frame keeps the size it has.
        return Place({-3.93815f, -13.21619f, -0.5f},
                     home.furnaceEntity ? home.furnaceEntity->GetEntityColliderSize() : m_Frame->Size());
    default: return;
    }
}

void BreathingLightEntity::SetGuideArrowPos()
{
    SetVisible(true);
    GetNode().SetPosition({2.55f, -0.47f, 0.08977318f});
    SetGuildLightActive();
    m_Arrow->SetLocalPosition({-0.3f, -0.8f, 0});
}

void BreathingLightEntity::SetGuildLightActive()
{
    m_Frame->SetActive(false);
    m_Arrow->SetActive(true);
}

void BreathingLightEntity::hasLightOnShow()
{
    GetNode().SetLocalScale(Vec3(1));
    // A finished fold leaves the frame at scale 0, so activating it alone would show nothing.
    m_Frame->GetNode().SetLocalScale(Vec3(1));
    m_Frame->SetActive(true);
    // With the character away, the frame gives way to the arrow again after 3 seconds. isEnter is
    // not set here, so an approach in the meantime still counts as a change and opens the frame.
    if (!distancePlayer && Visible()) {
        DesGuildLight(kReminder);
    }
}

Routine BreathingLightEntity::DesGuildLight(Seconds delay)
{
    co_await Delay(delay);
    // The character may have come during the delay; the frame is then open and has to stay.
    if (!isEnter) {
        SetGuildLightActive();
    }
}

void BreathingLightEntity::SetActiveSelf(bool active)
{
    // OnUpdate calls this over and over with the same value, so the exchange lets only a change
    // through; otherwise the tween would start afresh at each call. A tree light returns before
    // the exchange and leaves isEnter as it was.
    if (lightType == LightType::Tree || std::exchange(isEnter, active) == active) {
        return;
    }
    Node& frame = m_Frame->GetNode();
    // Stops a tween that still runs the other way, so that two of them never drive the same scale
    // when the character turns back within the 0.3 seconds.
    Tweens::Kill(frame);
    if (active) {
        frame.SetActive(true);
        frame.SetLocalScale(Vec3(0));
        Tweens::Scale(frame, Vec3(1), kFolding).SetEase(Ease::OutBack);
    } else {
        // The arrow is switched on, and the frame off, only once the frame has shrunk to nothing.
        // Opening leaves the arrow as it is.
        Tweens::Scale(frame, Vec3(0), kFolding).SetEase(Ease::InBack).OnComplete(this, [this] {
            SetGuildLightActive();
        });
    }
}

void BreathingLightEntity::DesLight()
{
    isActive = true;
    if (!Available()) {
        return;
    }
    GameEntry::Entity().HideEntity(this);
    // The light's type picks the map, and the node's name is the key in it. A building's light
    // left there would still be reached by BuildEntity::SetActiveLight.
    HomeManager& home = HomeManager::Instance();
    (lightType == LightType::Build ? home.breathingLightEntities : home.dicTreeLight).erase(GetNode().Name());
}

std::vector<Rect> BreathingLightEntity::Picture() const
{
    std::vector<Rect> parts;
    if (lightType != LightType::Build || !Visible()) {
        return parts;
    }
    const Vec2 middle = m_Frame->GetNode().Position();
    // Uses the scale of the light's own node, not the frame's, so a folded frame still counts at
    // its full size. The Camp's 3.37 by 2.35 at scale 1 gives halves of 1.685 and 1.175.
    const Vec2 half = m_Frame->Size() * Vec2(GetNode().WorldScale()) / 2.0f;
    parts.push_back({middle - half, middle + half});
    // As it opens it swells a little beyond that.
    if (m_Frame->IsRunning()) {
        const Bounds drawn = m_Frame->WorldBounds();
        parts.push_back({Vec2(drawn.min), Vec2(drawn.max)});
    }
    // The arrow that bobs over it points at it, and a word over the arrow hides where it points.
    for (const Ref<SpriteRenderer>& sprite : m_Arrow->GetAllInChildren<SpriteRenderer>()) {
        if (sprite->IsRunning() && sprite->GetSprite()) {
            const Bounds bounds = sprite->WorldBounds();
            parts.push_back({Vec2(bounds.min), Vec2(bounds.max)});
        }
    }
    if (m_Payment && m_Payment->IsActiveInHierarchy()) {
        for (const Ref<SpriteRenderer>& sprite : m_Payment->GetAllInChildren<SpriteRenderer>()) {
            if (sprite->IsRunning() && sprite->GetSprite()) {
                const Bounds bounds = sprite->WorldBounds();
                parts.push_back({Vec2(bounds.min), Vec2(bounds.max)});
            }
        }
    }
    return parts;
}

void BreathingLightEntity::OnInit(const UserData& userData)
{
    m_Arrow = GetNode().Find("ArrowTf");
    m_Frame = GetNode().Find("Frame")->Get<SpriteRenderer>();
    // Read here, before any placing moves the arrow or changes the layer, because OnShow restores
    // both from these fields.
    m_ArrowPosition = m_Arrow->LocalPosition();
    m_FrameLayer = m_Frame->GetSortingLayer();
    // The count is optional: m_PaymentText is set only along with m_Payment, so code that uses the
    // text checks the node first.
    if ((m_Payment = GetNode().Find("Payment"))) {
        m_PaymentText = m_Payment->GetInChildren<WorldLabel>();
    }
    if (const Ref<BoxCollider2D> box = Get<BoxCollider2D>()) {
        box->SetSize(m_Frame->WorldBounds().Size());
    }
    IsShowArrow(false);
}

void BreathingLightEntity::OnShow(const UserData& userData)
{
    // The instance may have been another light before.
    isEnter = isActive = distancePlayer = m_AwaitsRefuge = false;
    m_Arrow->SetLocalPosition(m_ArrowPosition);
    m_Frame->SetSortingLayer(m_FrameLayer);
    m_Frame->GetNode().SetLocalScale(Vec3(1));
    // Has to come before the placing below, since SetGuideArrowPos switches the frame off again
    // for a light at the trees.
    m_Frame->SetActive(true);

    GameEntry::Event().Subscribe<TaskGuildArrowDesEventArgs>(this, &BreathingLightEntity::OnDesSelfByTree);
    const std::string& name = userData.Get<std::string>();
    // stoi gets only names that TypeOf has matched to a building's number, so it cannot fail on
    // other text.
    m_BuildType = TypeOf(name) == LightType::Build ? std::stoi(name) : 0;
    if (m_BuildType != 0) {
        SetLightSelfPos(m_BuildType);
    } else {
        SetGuideArrowPos();
    }
    ShowPayment();
}

void BreathingLightEntity::OnHide(bool isShutdown, const UserData& userData)
{
    GameEntry::Event().UnsubscribeAll(this);
}

void BreathingLightEntity::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    if (m_AwaitsRefuge) {
        SetLightSelfPos(ToNumber(BuildType::Refuge));
    }
    ShowPayment();
    const Ref<PlayerEntity> character = PlayerEntityManager::Instance().playerEntity;
    if (!character) {
        return;
    }
    const float distance = glm::distance(GetNode().Position(), character->GetNode().Position());
    // A tree light is done for good once the character is within 4 units, and nothing after this
    // may touch the hidden entity. A building's light stays, and opens or folds around a distance
    // of 5.
    if (lightType == LightType::Tree && distance <= kTreeLightReach) {
        return DesLight();
    }
    distancePlayer = distance <= kOpeningDistance;
    SetActiveSelf(distancePlayer);
}

void BreathingLightEntity::Place(Vec3 position, Vec2 frameSize)
{
    GetNode().SetPosition(position);
    m_Frame->SetSize(frameSize);
    if (m_Payment) {
        // Half the height down from the middle is the frame's foot: for a height of 2.35 the count
        // sits at -1.175 - 0.35 = -1.525.
        m_Payment->SetLocalPosition({0, -frameSize.y / 2 - kPaymentGap, 0});
    }
}

void BreathingLightEntity::ShowPayment()
{
    if (!m_Payment) {
        return;
    }
    const auto level = m_BuildType != 0 ? HomeManager::GetUnLockData(m_BuildType, {}) : nullptr;
    const HomeModule& module = GetModule<HomeModule>();
    // No level, as for a light at the trees, means a need of 0, which hides the count. A need
    // above 0 therefore proves that level is set where it is used below.
    const int64_t need = level ? module.getBuildNeedItemNum(level->Id, ItemIds::kWood) : 0;
    m_Payment->SetActive(need > 0);
    if (need > 0) {
        // Caps what is shown at the cost: 12 paid toward 10 reads "10/10".
        const int64_t paid = std::min(need, module.getBuildThowItemNum(level->Id, ItemIds::kWood));
        m_PaymentText->SetText(fmt::format("{}/{}", paid, need));
    }
}

} // namespace Vantor
