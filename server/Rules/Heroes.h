#pragma once

#include "Messages/game/HallHeroMessage.pb.h"
#include "server/Rules/Turn.h"

namespace Vantor::Server {

// The client makes each of these changes itself when the reply arrives, so none of them sends the hero list.
void PlaceHero(Turn& turn, const talvenor::HeroBattleRequest& request);
void TakeOutHero(Turn& turn, const talvenor::HeroUnBattleRequest& request);
talvenor::HeroUpLevelResponse RaiseHeroLevel(Turn& turn, const talvenor::HeroUpLevelRequest& request);
void RaiseHeroStar(Turn& turn, const talvenor::HeroUpStarRequest& request);
void BreakThrough(Turn& turn, const talvenor::HeroBreakthroughRequest& request);
void MergeHero(Turn& turn, const talvenor::HeroFragmentMergeRequest& request);
void RaiseHeroSet(Turn& turn, const talvenor::HeroCompendiumUpLevelRequest& request);
void Recruit(Turn& turn, const talvenor::HeroRecruitRequest& request);

void PushHeroList(Turn& turn);

// Sends the list after a login, behind the schemes from which the client then refills its line-up.
void RefreshHeroes(Turn& turn);

} // namespace Vantor::Server
