#pragma once

#include "server/Control/Arguments.h"
#include "server/Front/GameServer.h"

namespace Vantor::Server {

// The change of a player that a control command asks for; empty when the name is no such command.
GameServer::Change ParsePlayerCommand(const std::string& name, Arguments& arguments);

} // namespace Vantor::Server
