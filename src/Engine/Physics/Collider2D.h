#pragma once

#include "Engine/Core/Node.h"
#include "Engine/Physics/Polygon.h"

#include <optional>

namespace Vantor {

// A shape in the X-Y plane. It stops a Body2D, or as a trigger is reported to it.
// Template fields: trigger (false), offset, hollow (false; true stops a body at the outline from either side).
class Collider2D : public Behaviour {
public:
    // Those that run, in the order of their enabling.
    static const std::vector<Collider2D*>& All();

    void Load(const Fields& fields) override;

    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool isTrigger) { m_IsTrigger = isTrigger; }
    bool IsHollow() const { return m_IsHollow; }
    void SetHollow(bool isHollow) { m_IsHollow = isHollow; }

    // These are in world space, and right while the collider is disabled too.
    const Polygon& WorldShape() const;
    Bounds WorldBounds() const;
    bool Contains(Vec2 point) const { return WorldShape().Contains(point); }

    Signal<> disabled;

protected:
    void SetCorners(std::vector<Vec2> corners);
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Vec2> m_Corners;
    Vec2 m_Offset{0};
    mutable std::optional<Polygon> m_Shape;
    mutable Mat4 m_ShapePlacement{1};
    bool m_IsTrigger = false;
    bool m_IsHollow = false;
};

// Template fields: size (1).
class BoxCollider2D final : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size = Vec2(1)) { SetSize(size); }

    void Load(const Fields& fields) override;

    // In local units.
    Vec2 Size() const { return m_Size; }
    void SetSize(Vec2 size);

private:
    Vec2 m_Size;
};

// Template fields: points ([x,y x,y x,y ...]), or oval (width,height) for a round shape.
class PolygonCollider2D final : public Collider2D {
public:
    explicit PolygonCollider2D(std::vector<Vec2> points = {}) { SetCorners(std::move(points)); }

    void Load(const Fields& fields) override;
};

} // namespace Vantor
