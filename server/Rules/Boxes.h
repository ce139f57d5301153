#pragma once

#include "Messages/game/BattleBoxMessage.pb.h"
#include "server/Rules/Turn.h"

namespace Vantor::Server {

::OpenBattleBoxResponse OpenBoxes(Turn& turn, const ::OpenBattleBoxRequest& request);

// Gives the advert openings back.
void RenewBoxes(Turn& turn);

void PushBoxList(Turn& turn);

} // namespace Vantor::Server
