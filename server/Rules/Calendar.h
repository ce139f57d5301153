#pragma once

#include "Messages/game/ActivityMessage.pb.h"
#include "server/Rules/Turn.h"

namespace Vantor::Server {

// Today in the server's zone, in days since 1970.
int64_t Date(const World& world);

// Whether PassTime has anything to do.
bool HasTimePassed(const World& world, const Player& player);

// Catches up with the clock: the day change, the furnace's timer and the server's age.
void PassTime(Turn& turn);

// Gives back all that is limited by the day and opens the next day of the sign-in.
void ChangeDay(Turn& turn);

::ActivitySignResponse SignIn(Turn& turn, const ::ActivitySignRequest& request);
void PushActivityList(Turn& turn);

} // namespace Vantor::Server
