#pragma once

#include "server/Rules/Turn.h"

namespace Vantor::Server {

// Whether a request is answered at all, be it with a refusal.
bool HasReply(const Request& request);

// Applies the rule of a logged-in player's request, with all that follows from it, and replies. Throws a Refusal.
void HandleRequest(Turn& turn, const Request& request);

// Draws the consequences of a change: level, attributes, unlocks, buildings and the task.
void Settle(Turn& turn);

} // namespace Vantor::Server
