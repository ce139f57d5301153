#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Vantor {

// The value at `t` from 0 to 1 among evenly spaced keys; `otherwise` when there are none.
template <typename T>
T SampleKeys(const std::vector<T>& keys, float t, const T& otherwise)
{
    if (keys.empty()) {
        return otherwise;
    }
    const float place = Clamp01(t) * (keys.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - index);
}

} // namespace Vantor
