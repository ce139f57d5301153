#pragma once

#include "Messages/game/HomeMessage.pb.h"
#include "server/Rules/Turn.h"

namespace Vantor::Server {

enum BuildType { kFarmland = 3, kBench = 4, kLumberyard = 11, kMill = 13, kTimberMill = 14 };

int HomeLevel(const Turn& turn);

// Whether the home has that level and those buildings.
bool HomeMeets(const Turn& turn, int homeLevel, const std::vector<cfg::BuildLevel>& buildings);

// Puts up what comes for free, offers what can now be built and takes in new peasants.
void UpdateBuildings(Turn& turn);

// Puts a row in the place of its building's standing one and tells the client, who has not asked for it.
void GiveBuilding(Turn& turn, const cfg::Home_Build& row);

void PayForBuilding(Turn& turn, const ::HomeBuildUpLevelRequest& request);

} // namespace Vantor::Server
