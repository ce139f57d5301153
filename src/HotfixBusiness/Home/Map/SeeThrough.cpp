#include "HotfixBusiness/Home/Map/SeeThrough.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Time.h"
#include "HotfixBusiness/Home/Character/PlayerEntity.h"
#include "HotfixBusiness/Home/Character/PlayerEntityManager.h"

namespace Vantor {

VANTOR_CLASS(SeeThrough);

namespace {

// As the pines have it: the opacity over the captain, a quarter of a second from whole to faded, and the share of his
// figure that must be covered, so that a post that only brushes his hat stays whole.
constexpr float kSeeThrough = 0.35f;
constexpr float kFadePerSecond = 4;
constexpr float kCovers = 0.15f;

float Area(const Bounds& box)
{
    return std::max(box.max.x - box.min.x, 0.0f) * std::max(box.max.y - box.min.y, 0.0f);
}

} // namespace

void SeeThrough::OnStart()
{
    m_Sprite = Get<SpriteRenderer>();
}

// A piece streamed out and in again comes back whole.
void SeeThrough::OnDisable()
{
    if (m_Sprite && m_Alpha != 1) {
        m_Alpha = 1;
        m_Sprite->SetColor(m_Sprite->GetColor().WithAlpha(1));
    }
}

// The lower of two figures is drawn in front: a piece whose foot is below the captain's stands before him.
bool SeeThrough::HidesCaptain() const
{
    const Ref<PlayerEntity> captain = PlayerEntityManager::Instance().GetPlayerEntity();
    if (!captain || !m_Sprite || !m_Sprite->GetSprite() || GetNode().Position().y >= captain->GetNode().Position().y) {
        return false;
    }
    const Ref<SkeletonRenderer> figure = captain->GetNode().GetInChildren<SkeletonRenderer>();
    const std::optional<Bounds> him = figure && figure->IsRunning() ? figure->PosedBounds() : std::nullopt;
    if (!him || Area(*him) <= 0) {
        return false;
    }
    const Bounds piece = m_Sprite->WorldBounds();
    const Bounds overlap{glm::max(him->min, piece.min), glm::min(him->max, piece.max)};
    return Area(overlap) >= kCovers * Area(*him);
}

void SeeThrough::OnFrame()
{
    if (!m_Sprite) {
        return;
    }
    const float wanted = HidesCaptain() ? kSeeThrough : 1;
    if (m_Alpha != wanted) {
        const float step = kFadePerSecond * Time::UnscaledDelta();
        m_Alpha = wanted < m_Alpha ? std::max(wanted, m_Alpha - step) : std::min(wanted, m_Alpha + step);
        m_Sprite->SetColor(m_Sprite->GetColor().WithAlpha(m_Alpha));
    }
}

} // namespace Vantor
