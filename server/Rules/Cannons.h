#pragma once

#include "Messages/game/SideCannonMessage.pb.h"
#include "server/Rules/Turn.h"

namespace Vantor::Server {

::SideCannonBattleResponse PlaceCannons(Turn& turn, const ::SideCannonBattleRequest& request);
void TakeOutCannon(Turn& turn, const ::SideCannonUnBattleRequest& request);
::SideCannonUpLevelResponse RaiseCannons(Turn& turn, const ::SideCannonUpLevelRequest& request);
void MergeCannon(Turn& turn, const ::SideCannonMergeRequest& request);
void RaiseCannonSet(Turn& turn, const ::SideCannonCompendiumUpLevelRequest& request);

void PushCannonList(Turn& turn);

// Sends the list after a login, behind the schemes from which the client then refills its slots.
void RefreshCannons(Turn& turn);

} // namespace Vantor::Server
