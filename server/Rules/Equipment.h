#pragma once

#include "Messages/game/HallEquipMessage.pb.h"
#include "server/Rules/Turn.h"

namespace Vantor::Server {

::OpenChestResponse OpenFurnace(Turn& turn, const ::OpenChestRequest& request);
::WearEquipResponse WearPiece(Turn& turn, const ::WearEquipRequest& request);
::TakeOffEquipResponse TakeOffPiece(Turn& turn, const ::TakeOffEquipRequest& request);
::EquipSellResponse SellPieces(Turn& turn, const ::EquipSellRequest& request);

// The scheme list must follow it.
void PushEquipmentList(Turn& turn);

} // namespace Vantor::Server
