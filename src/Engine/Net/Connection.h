#pragma once

#include "Engine/Net/Socket.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace Vantor {

struct WebSocketAddress {
    // Throws an InvalidArgumentError at what is no "ws://" or "wss://" address.
    static WebSocketAddress Parse(const std::string& address);

    bool isSecure = false;
    std::string authority; // the host and the port, as written
    std::string host;
    std::string port;
    std::string target;
};

// The wire side of a Socket, which keeps the heavy network headers in one source file. It only records what happens.
class Connection {
public:
    static std::shared_ptr<Connection> OpenTcp(const std::string& host, int port, std::optional<int> bufferSize);
    static std::shared_ptr<Connection> OpenWebSocket(const WebSocketAddress& address);

    virtual ~Connection() = default;

    virtual void Send(std::string bytes) = 0;
    virtual void Close() = 0;
    // Ends the connection at once, unless it has ended. An empty cause means an orderly close.
    virtual void End(std::string cause) = 0;

    virtual bool Pump() = 0;
    virtual bool IsBusy() const = 0;
    virtual void ListDescriptors(std::vector<pollfd>& descriptors) = 0;

    bool hasOpened = false;
    std::string localEndPoint;
    std::string remoteEndPoint;
    std::deque<SocketMessage> inbox;
    std::optional<std::string> endCause;
};

} // namespace Vantor
