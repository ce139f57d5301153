/*
 * Converts points between world, viewport and screen, and builds the matrix for drawing. The
 * conversions rest on HalfExtentsAt, which gives the size of the view at a distance; the screen
 * versions only scale the viewport ones by the screen's size and leave z alone. Loaded values pass
 * through the same limits as those set by code.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Layers.h"
#include "Engine/Render/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Vantor {
namespace {

constexpr float kLeastExtent = 1e-4f;
constexpr float kLeastFieldOfView = 1;
constexpr float kGreatestFieldOfView = 179;

uint32_t MaskOf(const FieldValue& layers)
{
    uint32_t mask = 0;
    for (const int layer : layers.As<std::vector<int>>()) {
        mask |= LayerMask(layer);
    }
    return mask;
}

} // namespace

VANTOR_CLASS(Camera);

void Camera::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("orthographic", m_IsOrthographic);
    fields.Visit("size", [this](const FieldValue& size) { SetOrthographicSize(size.As<float>()); });
    fields.Visit("fieldOfView", [this](const FieldValue& degrees) { SetFieldOfView(degrees.As<float>()); });
    fields.Read("near", m_Near);
    fields.Read("far", m_Far);
    // Both are read first and then checked as a pair. Checked singly, a near distance of 2000
    // would fail against the default far distance of 1000, even with 3000 about to be read.
    SetClipDistances(m_Near, m_Far);
    fields.Read("depth", m_Depth);
    fields.Read("clearColor", m_ClearColor);
    fields.Visit("layers", [this](const FieldValue& layers) { m_CullingMask = MaskOf(layers); });
    // Comes after "layers", so that it takes away from the mask just set, or from the former one.
    fields.Visit("hiddenLayers", [this](const FieldValue& layers) { m_CullingMask &= ~MaskOf(layers); });
}

void Camera::SetOrthographicSize(float size)
{
    m_OrthographicSize = std::max(kLeastExtent, size);
}

void Camera::SetFieldOfView(float degrees)
{
    m_FieldOfView = std::clamp(degrees, kLeastFieldOfView, kGreatestFieldOfView);
}

void Camera::SetClipDistances(float near, float far)
{
    // Written as a negation so that NaN is refused too.
    if (!(near < far)) {
        throw InvalidArgumentError("A camera's near distance must be less than its far distance");
    }
    m_Near = near;
    m_Far = far;
}

Vec2 Camera::HalfExtentsAt(float distance) const
{
    // An orthographic view ignores the distance. At 60 degrees and distance 10 the half height is
    // 10 * tan(30°) = 5.77, and on a 1920 by 1080 screen the half width is 10.26.
    const float height = m_IsOrthographic ? m_OrthographicSize : distance * std::tan(glm::radians(m_FieldOfView) / 2);
    const Vec2 screen = Screen::Size();
    return {height * screen.x / screen.y, height};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const
{
    const Vec3 seen = glm::inverse(GetNode().Rotation()) * (point - GetNode().Position());
    // A point in the camera's own plane would divide by zero in perspective. The z returned is
    // still the true one, negative behind the camera.
    const float distance = std::abs(seen.z) < kLeastExtent ? kLeastExtent : seen.z;
    return {(Vec2(seen) / HalfExtentsAt(distance) + 1.0f) / 2.0f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const
{
    return WorldToViewportPoint(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const
{
    const Vec3 seen{(Vec2(point) * 2.0f - 1.0f) * HalfExtentsAt(point.z), point.z};
    return GetNode().Position() + GetNode().Rotation() * seen;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const
{
    return ViewportToWorldPoint(point / Vec3(Screen::Size(), 1));
}

Ray Camera::ScreenPointToRay(Vec2 point) const
{
    if (m_IsOrthographic) {
        return {ScreenToWorldPoint({point, m_Near}), GetNode().Forward()};
    }
    const Vec3 eye = GetNode().Position();
    // The depth chosen here sets only the length of the difference, which normalizing takes out.
    return {eye, Normalized(ScreenToWorldPoint({point, m_Far}) - eye)};
}

Mat4 Camera::WorldToClip() const
{
    const Vec2 half = HalfExtentsAt(1);
    // Perspective uses the extents only for their ratio, so the distance of 1 above does not
    // matter. It needs a near distance above zero, though SetClipDistances admits less.
    const Mat4 projection = m_IsOrthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, m_Near, m_Far)
                                             : glm::perspective(glm::radians(m_FieldOfView), half.x / half.y,
                                                                std::max(m_Near, kLeastExtent), m_Far);
    // Read from the right: the camera's position is moved to the origin, its rotation undone, and
    // the result projected.
    return glm::translate(projection * glm::mat4_cast(glm::inverse(GetNode().Rotation())), -GetNode().Position());
}

} // namespace Vantor
