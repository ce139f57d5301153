#pragma once

#include "Engine/UI/Slider.h"

#include <functional>

namespace Vantor {

// A slider that reports when it is taken hold of and let go.
class UISliderSuper final : public Slider {
public:
    void HandlePointerDown(const PointerEvent& event) override;
    void HandlePointerUp(const PointerEvent& event) override;

    std::function<void()> OnPointDown;
    std::function<void()> OnPointUp;
};

} // namespace Vantor
