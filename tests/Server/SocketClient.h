#pragma once

#include <cerrno>
#include <optional>
#include <stdexcept>

#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Server/Wire.h"

namespace Vantor::Server {

// A blocking loopback connection, which can also send what no proper client would. A read that waits longer than
// kReadTime gives up, so that a server that hangs fails a test instead of stopping it.
class TcpClient {
public:
    static constexpr timeval kReadTime = {.tv_sec = 10, .tv_usec = 0};

    explicit TcpClient(int port) : m_Socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        const int on = 1;
        setsockopt(m_Socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        setsockopt(m_Socket, SOL_SOCKET, SO_RCVTIMEO, &kReadTime, sizeof kReadTime);
        if (connect(m_Socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot connect");
        }
    }
    ~TcpClient() { close(m_Socket); }
    TcpClient(const TcpClient&) = delete;

    void Write(const std::string& bytes) { send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // Fewer bytes only when the connection has ended, in order or by a reset. A read that gives up throws, so that a
    // server that says nothing is never taken for one that has closed.
    std::string Read(size_t size)
    {
        std::string bytes(size, '\0');
        size_t received = 0;
        while (received < size) {
            const ssize_t count = recv(m_Socket, bytes.data() + received, size - received, 0);
            if (count > 0) {
                received += count;
            } else if (count < 0 && errno == EINTR) {
                continue;
            } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                throw std::runtime_error("no answer in time");
            } else {
                break;
            }
        }
        bytes.resize(received);
        return bytes;
    }

private:
    int m_Socket;
};

// Just enough of a WebSocket client for the game port.
class SocketClient {
public:
    static constexpr char kText = '\x81', kBinary = '\x82';

    explicit SocketClient(int port) : m_Tcp(port)
    {
        m_Tcp.Write("GET / HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                    "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        for (std::string answer; !answer.ends_with("\r\n\r\n");) {
            const std::string next = m_Tcp.Read(1);
            if (next.empty()) {
                throw std::runtime_error("the handshake failed");
            }
            answer += next;
        }
    }

    void Send(const std::string& frame, char kind = kBinary)
    {
        const int lengthBytes = frame.size() < 126 ? 0 : frame.size() <= 0xFFFF ? 2 : 8;
        std::string header = {kind, static_cast<char>(0x80 | (lengthBytes == 0   ? frame.size()
                                                              : lengthBytes == 2 ? 126
                                                                                 : 127))};
        for (int i = lengthBytes - 1; i >= 0; --i) {
            header += static_cast<char>(frame.size() >> (8 * i));
        }
        // A mask of zeros leaves the payload as it is.
        m_Tcp.Write(header + std::string(4, '\0') + frame);
    }

    // Nothing when the connection has ended, with or without a close frame.
    std::optional<Packet> Receive()
    {
        const std::string header = m_Tcp.Read(2);
        if (header.size() < 2 || header[0] != kBinary) {
            return std::nullopt;
        }
        size_t size = header[1];
        if (size >= 126) {
            for (const unsigned char byte : m_Tcp.Read(std::exchange(size, 0) == 126 ? 2 : 8)) {
                size = size << 8 | byte;
            }
        }
        return ReadPacket(m_Tcp.Read(size));
    }

    Packet ReceiveUntil(int id)
    {
        for (;;) {
            if (Packet packet = Receive().value(); packet.id == id) {
                return packet;
            }
        }
    }

    talvenor::LoginResponse LogIn(const std::string& account)
    {
        Send(LoginFrame(account));
        const auto reply = Body<talvenor::LoginResponse>(Receive().value());
        ReceiveUntil(talvenor::LoginFinishRes);
        return reply;
    }

private:
    TcpClient m_Tcp;
};

} // namespace Vantor::Server
