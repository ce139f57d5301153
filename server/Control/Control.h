#pragma once

#include <map>

#include "server/Control/Arguments.h"
#include "server/Front/GameServer.h"
#include "server/Front/HttpSite.h"
#include "server/Front/Sockets.h"

namespace Vantor::Server {

// The line commands by which a test drives the server's clock, players and faults (docs/SERVER_CONTROL.md).
class Control {
public:
    // `clock` is the value that the game server reads as the time.
    Control(int64_t& clock, World& world, GameServer& game, HttpSite& site, Sockets& sockets);

    // "ok", "ok VALUE" or "error REASON".
    std::string Answer(const std::string& line);

private:
    using Command = std::function<void(Arguments&)>;
    using Query = std::function<std::string(Arguments&)>;

    void AddClockCommands();
    void AddGameFaults();
    void AddHttpCommands();
    void AddQueries();
    void SetClock(int64_t time);
    void HoldOutputUntil(std::optional<int64_t> time);
    std::string Run(Arguments& arguments);

    int64_t& m_Clock;
    World& m_World;
    GameServer& m_Game;
    HttpSite& m_Site;
    Sockets& m_Sockets;
    std::map<std::string, Command> m_Commands;
    std::map<std::string, Query> m_Queries;
    std::optional<int64_t> m_ReleaseTime;
};

} // namespace Vantor::Server
