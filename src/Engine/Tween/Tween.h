#pragma once

#include "Engine/Core/Node.h"
#include "Engine/Core/Task.h"
#include "Engine/Tween/Ease.h"

#include <functional>
#include <memory>
#include <vector>

// Tweens change a value over time:
//
//     Tweens::Scale(frame, Vec3(0), 0.3s).SetEase(Ease::InBack).OnComplete(this, [this] { HideLight(); });
//     co_await Tweens::AnchorMove(line, top, 0.5s).SetEase(Ease::Linear).Unscaled();
//
// - A tween first acts in the next tween update, also at duration 0. It reads its start value then, lands exactly on
//   its end value, and completes in that update. Tweens on one value may overlap; the younger writes last.
// - It is killed when its target, or the owner of one of its callbacks, is destroyed or ends its use (a hidden entity).
// - A killed tween never completes, and a task that awaits it is cancelled.

namespace Vantor {

class CanvasGroup;
class Image;
class RectNode;
class Slider;

namespace Detail {
struct TweenState;
}

enum class Coordinate { X, Y, Z };

enum class LoopKind { Restart, ThereAndBack };

// A handle to a tween, which runs whether the handle is kept or not. Every operation is harmless on an empty handle.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<Detail::TweenState> state) : m_State(std::move(state)) {}

    // The default is OutQuad.
    Tween SetEase(Ease ease) const;
    Tween Unscaled() const;
    // Repeats until killed.
    Tween Loop(LoopKind kind = LoopKind::Restart) const;
    // Holds the end value for a while before completing.
    Tween ThenWait(Seconds interval) const;
    // After every write, the last one included.
    Tween OnStep(const Object* owner, std::function<void()> callback) const;
    Tween OnComplete(const Object* owner, std::function<void()> callback) const;

    // Neither completed nor killed.
    bool IsPlaying() const;
    void Kill() const;

    // Succeeds after the completion callback.
    Task<> Completion() const;
    Task<> operator co_await() const { return Completion(); }

    const std::shared_ptr<Detail::TweenState>& State() const { return m_State; }

private:
    std::shared_ptr<Detail::TweenState> m_State;
};

// Starting a tween on a target that is gone throws.
namespace Tweens {

// Writes the value for an eased progress, which runs from 0 to 1.
using Writer = std::function<void(float progress)>;

// What all other tweens are made of. `begin` runs before the first write: it reads the start value and gives the
// writer.
Tween Custom(Ref<const Object> target, Seconds duration, std::function<Writer()> begin);

// Unlike Lerp it lets an ease overshoot, and gives exactly `to` at the end.
template <typename T>
T Blend(const T& from, const T& to, float progress)
{
    return progress == 1 ? to : from + (to - from) * progress;
}

// A float or vector of `target`, from what `get` gives.
template <typename Getter, typename Setter>
Tween To(Ref<const Object> target, Getter get, Setter set, std::decay_t<std::invoke_result_t<Getter>> to,
         Seconds duration)
{
    return Custom(target, duration, [=]() -> Writer {
        return [set, from = get(), to](float progress) { set(Blend(from, to, progress)); };
    });
}

// The same for a property: Property(body, &Body3D::Velocity, &Body3D::SetVelocity, Vec3(0), 2s).
template <typename Target, typename Class, typename T>
Tween Property(Ref<Target> target, T (Class::*get)() const, void (Class::*set)(T), std::type_identity_t<T> to,
               Seconds duration)
{
    Class* object = &*target;
    return To(target, std::bind_front(get, object), std::bind_front(set, object), to, duration);
}

// A number that exists only in the calls of `set`.
Tween Value(Ref<const Object> owner, float from, float to, Seconds duration, std::function<void(float)> set);

// World, local and anchored position. A tween of one axis leaves the others alone.
Tween Move(Ref<Node> node, Vec3 to, Seconds duration);
Tween Move(Ref<Node> node, Coordinate axis, float to, Seconds duration);
Tween LocalMove(Ref<Node> node, Vec3 to, Seconds duration);
Tween LocalMove(Ref<Node> node, Coordinate axis, float to, Seconds duration);
Tween AnchorMove(Ref<RectNode> rect, Vec2 to, Seconds duration);
Tween AnchorMove(Ref<RectNode> rect, Coordinate axis, float to, Seconds duration);

// Moves in `count` arcs that rise `height` above the straight line.
Tween Jump(Ref<Node> node, Vec3 to, float height, int count, Seconds duration);
Tween AnchorJump(Ref<RectNode> rect, Vec2 to, float height, int count, Seconds duration);

// Along a Catmull-Rom curve from the present position through the points, at an even speed before easing.
Tween Path(Ref<Node> node, std::vector<Vec3> points, Seconds duration);
Tween LocalPath(Ref<Node> node, std::vector<Vec3> points, Seconds duration);

// Shakes the local position `vibrato` times a second, fading out, and ends where it began.
Tween Shake(Ref<Node> node, Vec3 strength, int vibrato, Seconds duration);

Tween Scale(Ref<Node> node, Vec3 to, Seconds duration);
// Swings the scale by `punch` to both sides, `vibrato` times a second, fading out, and ends where it began.
Tween PunchScale(Ref<Node> node, Vec3 punch, int vibrato, Seconds duration);

// To local Euler angles: by the shortest way, or (Spin) through all the degrees, also beyond 360.
Tween LocalRotate(Ref<Node> node, Vec3 degrees, Seconds duration);
Tween Spin(Ref<Node> node, Vec3 degrees, Seconds duration);

Tween Fade(Ref<CanvasGroup> group, float alpha, Seconds duration);
Tween Fill(Ref<Image> image, float fill, Seconds duration);
Tween Slide(Ref<Slider> slider, float value, Seconds duration);

// A sequence: runs tweens side by side on its own clock and completes after the longest. Killing it kills them, and
// killing one of them kills it.
Tween Join(std::vector<Tween> parts);

// Kills the tweens whose target is this very object.
void Kill(Ref<const Object> target);
// Kills the tweens on a node, on the nodes below it and on their behaviours.
void KillBelow(const Node& root);

} // namespace Tweens
} // namespace Vantor
