#pragma once

#include "Messages/game/HallEquipMessage.pb.h"
#include "server/Rules/Turn.h"

namespace Vantor::Server {

void UpgradeFurnace(Turn& turn, const ::FurnaceUpLevelRequest& request);
void SpeedUpFurnace(Turn& turn, const ::FurnaceUpLevelSpeedRequest& request);

// The client sends nothing when the time of an upgrade is up.
bool IsFurnaceUpgradeOver(const Player& player, int64_t now);
void FinishFurnaceUpgrade(Turn& turn);

} // namespace Vantor::Server
