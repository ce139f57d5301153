#pragma once

#include "Engine/Core/Node.h"

namespace Vantor {

constexpr char kFrameworkRootName[] = "VantorRoot";

// Makes the root node with one child for each of the framework's components, the UI canvas and its camera.
// Set the data folders first: components read their files as they are created.
Node& CreateFrameworkRoot();

} // namespace Vantor
