#pragma once

#include <string>

#include "server/Rules/Player.h"

namespace Vantor::Server {

// The saved form of a player. A field that an older save lacks takes its default.
std::string ToJson(const Player& player);
Player PlayerFromJson(const std::string& text);

// The part of the saved form that a JSON pointer such as "/items/10002" names; "null" when there is none.
std::string JsonAt(const Player& player, const std::string& pointer);

} // namespace Vantor::Server
