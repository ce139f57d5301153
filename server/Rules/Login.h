#pragma once

#include "server/Rules/Turn.h"

namespace Vantor::Server {

// Gives a blank player all that a newcomer starts with.
void Welcome(Turn& turn);

// Replies to the turn's login request and sends the player's whole state, in place of whatever the turn has pushed so
// far. A reconnect is no different.
void LogIn(Turn& turn);

} // namespace Vantor::Server
