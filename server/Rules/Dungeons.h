#pragma once

#include "Messages/game/BattleDungeonMessage.pb.h"
#include "server/Rules/Turn.h"

#include <vector>

namespace Vantor::Server {

void BeginDungeon(Turn& turn, const talvenor::BattleDungeonBeginRequest& request);
void FinishDungeon(Turn& turn, const talvenor::BattleDungeonFinishRequest& request);
void SweepDungeon(Turn& turn, const talvenor::BattleDungeonSweepRequest& request);
void EarnDungeonTicket(Turn& turn, const talvenor::BattleDungeonAdRequest& request);

// Gives the adverts back and tops the tickets up.
void RenewDungeons(Turn& turn);

// Makes `level` the highest one cleared in each dungeon of those rules, or in every dungeon when there are none, or the
// dungeon's last where it has fewer.
void SetDungeonLevels(Turn& turn, int level, const std::vector<int>& rules = {});

void PushDungeonList(Turn& turn);

} // namespace Vantor::Server
