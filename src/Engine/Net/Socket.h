#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Net/Network.h"

#include <memory>
#include <string>

namespace Vantor {

class Connection;

// The state as far as the listeners have been told.
enum class SocketState { New, Connecting, Open, Closing, Closed };

struct SocketMessage {
    std::string bytes;
    bool isBinary = true;
};

// One connection to a peer, used once. It ends with exactly one notice: `closed` or `failed`.
// A listener may destroy the socket.
class Socket : public Transport {
public:
    static constexpr Seconds kDefaultTimeout = 10s;

    ~Socket() override;

    SocketState State() const { return m_State; }
    // As "127.0.0.1:80", once the socket has opened.
    std::string LocalEndPoint() const;
    std::string RemoteEndPoint() const;

    // Messages leave in order. False, and nothing is sent, unless the socket is open.
    bool Send(std::string bytes);
    // Closes after what is still unsent has left.
    void Close();

    Signal<> opened;
    Signal<const SocketMessage&> received;
    Signal<> closed;
    Signal<const std::string&> failed;

protected:
    // The time-out holds for connecting, and again for closing.
    void Start(std::shared_ptr<Connection> connection, Seconds timeout);

private:
    bool Pump() override;
    void Notify() override;
    bool IsBusy() const override;
    void ListDescriptors(std::vector<pollfd>& descriptors) const override;

    std::shared_ptr<Connection> m_Connection;
    SocketState m_State = SocketState::New;
    Seconds m_Timeout{};
    double m_Deadline = 0;
};

// A WebSocket client. It sends binary messages and receives whole ones, binary or text.
class WebSocket final : public Socket {
public:
    static constexpr size_t kLongestMessage = 4 << 20;

    // Takes "ws://host[:port][/path]" or "wss://...", and throws an InvalidArgumentError at anything else.
    // With wss the peer's certificate and host name are checked.
    void Connect(const std::string& address, Seconds timeout = kDefaultTimeout);
};

// A plain TCP client. Its messages are pieces of the stream, cut anywhere.
class TcpSocket final : public Socket {
public:
    // The size of the system's send and receive buffers, for the Connect that follows.
    void SetBufferSize(int bytes) { m_BufferSize = bytes; }
    void Connect(const std::string& host, int port, Seconds timeout = kDefaultTimeout);

private:
    std::optional<int> m_BufferSize;
};

} // namespace Vantor
