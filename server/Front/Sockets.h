#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Vantor::Server {

class GameServer;
class HttpSite;

// The server's two loopback ports, WebSocket and HTTP, and the one loop that everything runs on.
class Sockets {
public:
    // Port 0 takes a free one. Throws when a port is in use.
    Sockets(GameServer& game, HttpSite& site, int gamePort, int httpPort);
    ~Sockets();

    int GamePort() const;
    int HttpPort() const;

    // Answers each line of the standard input with one of the standard output. The end of the input ends Run.
    void ServeCommands(std::function<std::string(const std::string&)> answer);

    // While it is off, every new connection is cut at once.
    void SetReachable(bool isReachable);

    // Serves until SIGINT or SIGTERM, then tells the clients that the server is closing.
    void Run();

private:
    struct Loop;
    std::unique_ptr<Loop> m_Loop;
};

} // namespace Vantor::Server
