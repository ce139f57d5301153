/*
 * Moves a disc in short steps, pushes its centre out of the solid colliders after each, and
 * reports the triggers it touches. The movement runs in the phase of MovingBody, the search for
 * triggers in FramePhase::Physics, from wherever the node stands by then. Both go through
 * Collider2D::All() and work on the centre, which is the node's position plus the offset.
 */
#include "Engine/Physics/Body2D.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"

namespace Vantor {

VANTOR_CLASS(Body2D);

void Body2D::Load(const Fields& fields)
{
    MovingBody::Load(fields);
    fields.Read("radius", m_Radius);
    fields.Read("offset", m_Offset);
    // 0 is refused too, because OnPhase divides by half the radius.
    if (m_Radius <= 0) {
        throw FormatError("A body's radius is above 0");
    }
}

void Body2D::OnEnable()
{
    MovingBody::OnEnable();
    App().On(FramePhase::Physics).Add(this, &Body2D::FindTriggers);
}

void Body2D::OnDisable()
{
    MovingBody::OnDisable();
    App().On(FramePhase::Physics).Remove(this, &Body2D::FindTriggers);
    m_Velocity = Vec2(0);
    contacts.EndAll();
}

void Body2D::OnPhase()
{
    // Steps of half the radius cannot carry the centre through a wall, however long the frame was.
    constexpr int kMostSteps = 100;
    const Vec2 way = m_Velocity * Time::Delta();
    const float longestStep = m_Radius / 2;
    // With radius 0.3 and a way of 1, the longest step is 0.15, and 1 / 0.15 = 6.7 gives 7 steps.
    const int steps = std::min(CeilToInt(glm::length(way) / longestStep), kMostSteps);
    // A body at rest is not pushed either, even when a collider has moved onto it.
    if (steps == 0) {
        return;
    }
    // The limit matters only when kMostSteps has cut the count: at radius 0.3 the body then goes
    // at most 100 * 0.15 = 15 units, and the rest of the way is dropped.
    const Vec2 step = MoveTowards(Vec2(0), way / static_cast<float>(steps), longestStep);
    Vec2 center = Center();
    for (int i = 0; i < steps; ++i) {
        center = PushedOutOfSolids(center + step);
    }
    GetNode().SetPosition(Vec3(center - m_Offset, GetNode().Position().z));
}

Vec2 Body2D::PushedOutOfSolids(Vec2 center) const
{
    // In a corner, the way out of one wall leads into the next.
    constexpr int kMostRounds = 6;
    for (int round = 0; round < kMostRounds; ++round) {
        // A push can lead into a collider tested earlier, so the rounds go on until one changes
        // nothing.
        const Vec2 before = center;
        for (const Collider2D* collider : Collider2D::All()) {
            if (collider->IsTrigger() || !collider->WorldShape().MayBeNear(center, m_Radius)) {
                continue;
            }
            const Vec2 wall = collider->WorldShape().ClosestOnOutline(center);
            const bool isInside = !collider->IsHollow() && collider->Contains(center);
            if (isInside || glm::distance(wall, center) < m_Radius) {
                // The centre ends one radius off the outline. Outside, it is pushed away from the
                // nearest wall point; inside, towards that point and out beyond it. A hollow
                // collider never counts as inside, so the body stays on its side.
                center = wall + Normalized(isInside ? wall - center : center - wall) * m_Radius;
            }
        }
        if (center == before) {
            break;
        }
    }
    return center;
}

void Body2D::FindTriggers()
{
    const Vec2 center = Center();
    std::vector<Collider2D*> touched;
    for (Collider2D* collider : Collider2D::All()) {
        const Polygon& shape = collider->WorldShape();
        if (collider->IsTrigger() && shape.MayBeNear(center, m_Radius) &&
            (shape.Contains(center) || glm::distance(shape.ClosestOnOutline(center), center) < m_Radius)) {
            touched.push_back(collider);
        }
    }
    contacts.Update(*this, touched);
}

} // namespace Vantor
