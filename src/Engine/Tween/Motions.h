/*
 * Builds tweens for any target whose position is read and written through a pair of member
 * functions. Shaped and OneAxis wrap that pair for Custom and To, and Arcs is a shape given to
 * Shaped.
 */
#pragma once

#include "Engine/Tween/Tween.h"

// The motions that world, local and anchored positions have in common.
namespace Vantor::Tweens {

// The getter and setter of a property.
template <typename Target, typename T>
struct Accessor {
    T (Target::*get)() const;
    void (Target::*set)(T);
};

// `shape` takes the start value, and gives the function from progress to value.
template <typename Target, typename T, typename Shape>
Tween Shaped(Ref<Target> target, Accessor<Target, T> value, Seconds duration, Shape shape)
{
    // The start value is read when the outer function is called, not when the tween is made. The
    // functions hold a plain pointer, so they must not be called once the target is gone.
    return Custom(target, duration, [=, object = &*target]() -> Writer {
        return [=, at = shape((object->*value.get)())](float progress) { (object->*value.set)(at(progress)); };
    });
}

template <typename Target, typename Vector>
Tween OneAxis(Ref<Target> target, Accessor<Target, Vector> value, Coordinate axis, float to, Seconds duration)
{
    const int index = static_cast<int>(axis);
    if (index >= Vector::length()) {
        throw InvalidArgumentError("The position has no such axis");
    }
    Target* object = &*target;
    const auto set = [=](float component) {
        // Reads the whole vector anew each time, so that tweens on different axes of one target do
        // not undo each other.
        Vector vector = (object->*value.get)();
        vector[index] = component;
        (object->*value.set)(vector);
    };
    return To(target, [=] { return (object->*value.get)()[index]; }, set, to, duration);
}

template <typename Target, typename Vector>
Tween Arcs(Ref<Target> target, Accessor<Target, Vector> value, Vector to, float height, int count, Seconds duration)
{
    return Shaped(target, value, duration, [=](Vector from) {
        return [=](float progress) {
            // With two arcs, progress 0.25 gives 0.5, the top of the first arc, where 4 * 0.5 *
            // 0.5 = 1 yields the full height. Clamping keeps an overshooting ease from starting
            // another arc, and at 1 the fraction is 0, so no height is left.
            const float inArc = glm::fract(Clamp01(progress) * std::max(count, 1));
            Vector position = Blend(from, to, progress);
            position.y += height * 4 * inArc * (1 - inArc);
            return position;
        };
    });
}

} // namespace Vantor::Tweens
