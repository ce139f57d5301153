#pragma once

#include "Engine/Core/Task.h"

#include <string>

// Prompts that play cannot go on without. The prompt form may be busy with another, or be closed by a battle's result,
// so each of these comes back until the player has confirmed it or its task is cancelled.
namespace Vantor::ConnectionPrompts {

// An empty caption gives the usual one.
Task<> Insist(std::string message, std::string caption, std::function<void()> onSure);

// Says that the server cannot be reached.
Task<> OfferRetry(std::function<void()> retry);

} // namespace Vantor::ConnectionPrompts
