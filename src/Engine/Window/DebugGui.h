#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Signal.h"

#include <string>

// Immediate-mode controls for developers, drawn above the game. Texts may hold Chinese; tags are left out.
namespace Vantor::DebugGui {

using Body = std::function<void()>;

// Raised for each frame that is drawn. Only its listeners may use the rest, which throws at any other time.
// Without listeners the overlay costs nothing.
Signal<>& Drawing();

// A movable window. Its close button clears `isOpen`.
void Panel(const std::string& title, bool& isOpen, const Body& body);
// A lone button in a corner of the screen, outside any panel. True when pressed.
bool CornerButton(const std::string& text);

// Controls stand one under the other; in a row they stand side by side, and go on below when it is full.
void Row(const Body& body);
void Box(const Body& body);
// A height of 0 takes what is left.
void ScrollView(Vec2& position, float height, const Body& body);

void Label(const std::string& text);
// True when pressed.
bool Button(const std::string& text);
// True when edited.
bool TextField(std::string& text);

} // namespace Vantor::DebugGui
