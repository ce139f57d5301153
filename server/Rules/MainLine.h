/*
 * Advances the player through the main levels on the client's reports of kills and bosses, and
 * pays rewards for elapsed time.
 */
#pragma once

#include "Messages/game/BattleMainMessage.pb.h"
#include "server/Rules/Turn.h"

namespace Vantor::Server {

void ReportKills(Turn& turn, const talvenor::BattleMainKillMonsterRequest& request);
// A lost fight changes nothing; a win is refused until the progress has reached the level's
// MonsNumber.
void ReportBoss(Turn& turn, const talvenor::BattleMainKillBossRequest& request);
void SpeedUpBattle(Turn& turn, const talvenor::BattleMainSpeedRequest& request);
talvenor::BattleMainRewardListResponse ListOfflineReward(Turn& turn,
                                                         const talvenor::BattleMainRewardListRequest& request);
void ClaimOfflineReward(Turn& turn, const talvenor::BattleMainRewardRequest& request);

// Makes `level` the highest one passed, without its reward.
void SetMainLevel(Turn& turn, int64_t level);

} // namespace Vantor::Server
