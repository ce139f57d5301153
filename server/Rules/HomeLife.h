#pragma once

#include "Messages/game/HomeMessage.pb.h"
#include "server/Rules/Turn.h"

namespace Vantor::Server {

void EnterHome(Turn& turn, const ::HomeEnterRequest& request);
void MoveAtHome(Turn& turn, const ::HomePlayerMoveRequest& request);
::HomeOnWorkResponse AssignWork(Turn& turn, const ::HomeOnWorkRequest& request);
void ReleaseWork(Turn& turn, const ::HomeOffWorkRequest& request);
::HomeWoodPutStorageResponse ReportWood(Turn& turn, const ::HomeWoodPutStorageRequest& request);
::HomeSyncResponse ReportStocks(Turn& turn, const ::HomeSyncRequest& request);
void CollectGoods(Turn& turn, const ::HomeBuildRewardRequest& request);

// Only for a login: the client's buildings and peasants outlive its home scene.
void PushHomeInfo(Turn& turn);

} // namespace Vantor::Server
