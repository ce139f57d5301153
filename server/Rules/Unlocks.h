#pragma once

#include "Messages/game/GuideMessage.pb.h"
#include "server/Rules/Turn.h"

namespace Vantor::Server {

bool IsUnlocked(const Turn& turn, int function);
void RequireUnlocked(const Turn& turn, int function);

// Unlocks, announces and rewards those of the functions that are still locked. Tells whether there were any.
bool Unlock(Turn& turn, std::vector<int> functions);

// The same for every function whose conditions hold.
bool UpdateUnlocks(Turn& turn);

void PushUnlockList(Turn& turn);

void FinishGuide(Turn& turn, const ::GuideFinishRequest& request);
void PushGuideList(Turn& turn);

} // namespace Vantor::Server
