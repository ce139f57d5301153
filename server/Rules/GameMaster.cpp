/*
 * Runs a game master's command on the player of the turn, if the world allows such commands,
 * mostly through the same functions as ordinary play. The request's id changes its meaning with
 * the command: an item, a task, a level or a hero.
 */
#include "server/Rules/GameMaster.h"

#include "server/Rules/Calendar.h"
#include "server/Rules/Dungeons.h"
#include "server/Rules/Heroes.h"
#include "server/Rules/Items.h"
#include "server/Rules/MainLine.h"
#include "server/Rules/Tasks.h"

namespace Vantor::Server {

void RunGameMasterCommand(Turn& turn, const talvenor::GMCommandRequest& request)
{
    Require(turn.world.allowsGameMaster, Status::Forbidden);
    const int id = request.id();
    switch (request.command()) {
    case talvenor::AddThing: return ChangeItem(turn, id, request.parameter());
    case talvenor::FinishMainTask:
        // An id of 0 stands for the present task; another id must match it.
        Require(turn.player.task.id != 0 && (id == 0 || id == turn.player.task.id));
        return FinishTask(turn);
    case talvenor::BattleMain: return SetMainLevel(turn, id);
    case talvenor::BattleDungeon: return SetDungeonLevels(turn, id);
    case talvenor::AddHero: return GiveHeroes(turn, id);
    // The stored date stays as it is, so the real day change still follows at midnight.
    case talvenor::PassDay: return ChangeDay(turn);
    default: throw Refusal{Status::BadRequest};
    }
}

void ChangeItem(Turn& turn, int id, int64_t count)
{
    Existing(turn.tables.TbItem().GetOrDefault(id));
    // Bounded on both sides, so negating the count cannot overflow.
    Require(count >= -kMaxHeld && count <= kMaxHeld);
    if (count < 0) {
        TakeUpTo(turn, {id, -count});
    } else {
        Grant(turn, {{id, count}}, Reason::GM);
    }
}

void GiveHeroes(Turn& turn, int id)
{
    Require(id == 0 || turn.tables.TbHero().GetOrDefault(id));
    for (const auto& row : turn.tables.TbHero().DataList()) {
        if (id == 0 || id == row.ID) {
            // Leaves a hero already owned with its level and star.
            turn.player.heroes.try_emplace(row.ID);
        }
    }
    RefreshHeroes(turn);
}

} // namespace Vantor::Server
