/*
 * Keeps the list of running 2D colliders and gives each a polygon in world space, built when it is
 * asked for. The boxes, polygons and ovals all hand their local corners to SetCorners, which drops
 * the cached polygon. WorldShape builds it anew after that, or when the node's placement has
 * changed.
 */
#include "Engine/Physics/Collider2D.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"

namespace Vantor {
namespace {

struct RunningColliders final : Object {
    std::vector<Collider2D*> all;
};

std::vector<Collider2D*>& Running()
{
    return App().Service<RunningColliders>().all;
}

// The size is the full width and height: for (4, 2) corner 0 lies at (2, 0) and corner 4 at (0,
// 1).
std::vector<Vec2> OvalCorners(Vec2 size)
{
    constexpr int kCorners = 16;
    std::vector<Vec2> corners;
    for (int i = 0; i < kCorners; ++i) {
        const float angle = 2 * kPi * i / kCorners;
        corners.push_back(Vec2(std::cos(angle), std::sin(angle)) * size / 2.0f);
    }
    return corners;
}

} // namespace

VANTOR_CLASS(BoxCollider2D);
VANTOR_CLASS(PolygonCollider2D);

const std::vector<Collider2D*>& Collider2D::All()
{
    return Running();
}

void Collider2D::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("trigger", m_IsTrigger);
    fields.Read("hollow", m_IsHollow);
    fields.Read("offset", m_Offset);
}

const Polygon& Collider2D::WorldShape() const
{
    const Mat4& placement = GetNode().LocalToWorld();
    // Compares placements, so no one has to report that the node moved. The polygon returned
    // earlier is replaced on a rebuild; a reference to it should not be kept.
    if (!m_Shape || placement != m_ShapePlacement) {
        // The offset is applied in local space and so turns and scales with the node.
        m_Shape.emplace(m_Corners, glm::translate(placement, Vec3(m_Offset, 0)));
        m_ShapePlacement = placement;
    }
    return *m_Shape;
}

Bounds Collider2D::WorldBounds() const
{
    const Rect box = WorldShape().Box();
    const float z = GetNode().Position().z;
    return {Vec3(box.min, z), Vec3(box.max, z)};
}

void Collider2D::SetCorners(std::vector<Vec2> corners)
{
    m_Corners = std::move(corners);
    // This covers a newly loaded offset as well, since the Load methods below read it before they
    // set the corners.
    m_Shape.reset();
}

void Collider2D::OnEnable()
{
    WorldShape(); // a shape that is no polygon throws here, once, and stays off the list
    Running().push_back(this);
}

void Collider2D::OnDisable()
{
    std::erase(Running(), this);
    // Comes after the removal, so a listener no longer finds this collider in All().
    disabled();
}

void BoxCollider2D::Load(const Fields& fields)
{
    Collider2D::Load(fields);
    fields.Read("size", m_Size);
    SetSize(m_Size);
}

void BoxCollider2D::SetSize(Vec2 size)
{
    m_Size = size;
    const Vec2 half = size / 2.0f;
    SetCorners({-half, {half.x, -half.y}, half, {-half.x, half.y}});
}

void PolygonCollider2D::Load(const Fields& fields)
{
    Collider2D::Load(fields);
    std::vector<Vec2> points;
    fields.Read("points", points);
    // An oval replaces the points if both are given.
    if (Vec2 size; fields.Read("oval", size)) {
        points = OvalCorners(size);
    }
    if (points.size() < 3) {
        throw FormatError("A polygon collider needs three points, or an oval");
    }
    SetCorners(std::move(points));
}

} // namespace Vantor
