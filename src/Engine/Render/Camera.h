#pragma once

#include "Engine/Core/Node.h"

#include <optional>

namespace Vantor {

// A line of sight.
struct Ray {
    Vec3 origin{};
    Vec3 direction = kForward;
};

// Draws, over the whole screen, the renderers that lie along its node's +Z. It converts points also while it is off.
// In screen points (pixels) and viewport points (0 to 1) Y is up and z is the distance in front of the camera.
class Camera final : public Behaviour {
public:
    static constexpr uint8_t kWalkTag = 2; // after the renderers'

    Camera() : Behaviour(kWalkTag) {}
    void Load(const Fields& fields) override;

    void SetOrthographic(bool orthographic) { m_IsOrthographic = orthographic; }
    // Half of the height that an orthographic camera sees.
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size);
    // Vertical, in degrees.
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees);
    // An orthographic camera may have a negative near distance, and so see behind itself.
    void SetClipDistances(float near, float far);

    // Cameras of greater depth draw over those of less.
    int Depth() const { return m_Depth; }
    void SetDepth(int depth) { m_Depth = depth; }
    // The layers that it sees. A node on the default layer counts as lying on the layer of its parent.
    uint32_t CullingMask() const { return m_CullingMask; }
    void SetCullingMask(uint32_t mask) { m_CullingMask = mask; }
    // Without one, it draws over what the cameras before it have drawn.
    const std::optional<Color>& ClearColor() const { return m_ClearColor; }
    void SetClearColor(std::optional<Color> color) { m_ClearColor = color; }

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Ray ScreenPointToRay(Vec2 point) const;
    // Half of the width and height that it sees at a distance.
    Vec2 HalfExtentsAt(float distance) const;

    Mat4 WorldToClip() const;

private:
    float m_OrthographicSize = 5;
    float m_FieldOfView = 60;
    float m_Near = 0.3f;
    float m_Far = 1000;
    int m_Depth = 0;
    uint32_t m_CullingMask = ~0u;
    std::optional<Color> m_ClearColor;
    bool m_IsOrthographic = false;
};

} // namespace Vantor
