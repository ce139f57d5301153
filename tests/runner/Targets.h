#pragma once

#include "Engine/UI/RectNode.h"
#include "runner/Run.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Vantor::Scenario {

constexpr std::string_view kTargetHelp =
    R"(A TARGET is "View#a/b/c": the front-most active node that has the class or name View, and from there on by names.
Each name may lie at any depth below the last. "Cell[2]" is the third active one, and "~Buy" the label that says so.
)";

// Empty when no active node fits.
Ref<Node> FindTarget(std::string_view target);
// The same for the names after a target's "#", from that node down: cheaper where the view is at hand.
Ref<Node> FindTargetBelow(const Node& view, std::string_view names);

// The text of the label on a node, or of the first active one below it.
std::string TextOf(const Node& node);

// Waits until the target stands still on the screen with nothing over it, and gives its middle. Throws if it does not.
Vec2 AwaitTouchable(Run& run, const std::string& target);
// The same, but it gives nothing as soon as `isInterrupted` holds first.
std::optional<Vec2> AwaitTouchableUnless(Run& run, const std::string& target,
                                         const std::function<bool()>& isInterrupted);

// Presses and lets go, and runs the frames in which the click takes effect.
void TapAt(Run& run, Vec2 point);
// Taps the target once it is touchable. A form that opens over it while it is pressed, as a notice of an unlock
// may at any time, takes the touch: as a player would, it waits for the target to be touchable again and taps anew.
void TapTarget(Run& run, const std::string& target);

// The names of the open forms.
std::string OpenForms();

} // namespace Vantor::Scenario
