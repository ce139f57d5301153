#pragma once

#include "Messages/game/HallCommandMessage.pb.h"
#include "server/Rules/Turn.h"

namespace Vantor::Server {

void RunGameMasterCommand(Turn& turn, const talvenor::GMCommandRequest& request);

// Grants an item or, for a negative count, takes as much of it as is held.
void ChangeItem(Turn& turn, int id, int64_t count);

// Gives a hero, or every hero for id 0.
void GiveHeroes(Turn& turn, int id);

} // namespace Vantor::Server
