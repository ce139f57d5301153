#pragma once

#include "Engine/Core/Math.h"

// What the cameras draw on, with or without a window. Positions are pixels from the bottom left.
namespace Vantor::Screen {

constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;

int Width();
int Height();
Vec2 Size();
// The part that no notch or system bar covers.
Rect SafeArea();

// For the window and for tests. The safe area becomes the whole screen.
void SetSize(int width, int height);
void SetSafeArea(const Rect& area);

} // namespace Vantor::Screen
