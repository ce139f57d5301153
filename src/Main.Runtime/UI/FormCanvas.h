#pragma once

#include "Engine/UI/Canvas.h"

// What the launcher's forms and the game's have in common: each is a sorting layer that fills its parent.
namespace Vantor::FormCanvas {

// Every group and form sorts this far above its depth.
constexpr int kBaseOrder = 10000;
// The distance between two forms of one group.
constexpr int kDepthFactor = 100;

// Stretches the node over its parent, and gives it a canvas with an order of its own.
Canvas& SetUp(Node& root);

// Moves the form's canvas to its place in its group. The canvases inside it keep their distance from it.
void SetDepth(Canvas& canvas, int originalDepth, int uiGroupDepth, int depthInUIGroup);

} // namespace Vantor::FormCanvas
