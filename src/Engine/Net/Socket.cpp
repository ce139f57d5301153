/*
 * Parses WebSocket addresses and runs a socket's states on top of a Connection, which does the
 * transfer. Connect checks its arguments and hands a new connection to Start. Pump only passes the
 * work on; Notify later reads the connection's hasOpened, inbox and endCause and turns them into
 * states and signals. The state may therefore lag behind the connection until the next Notify.
 */
#include "Engine/Net/Socket.h"

#include "Engine/Core/Time.h"
#include "Engine/Net/Connection.h"
#include "Engine/Text/Format.h"

#include <algorithm>

namespace Vantor {
namespace {

bool IsPort(int number)
{
    return number > 0 && number <= UINT16_MAX;
}

} // namespace

WebSocketAddress WebSocketAddress::Parse(const std::string& address)
{
    WebSocketAddress parts{.isSecure = address.starts_with("wss://")};
    const std::string scheme = parts.isSecure ? "wss://" : "ws://";
    const std::string rest = address.starts_with(scheme) ? address.substr(scheme.size()) : "";
    parts.authority = rest.substr(0, rest.find('/'));
    parts.target = rest == parts.authority ? "/" : rest.substr(parts.authority.size());

    // The colons of an IPv6 address stand in brackets.
    const size_t colon = parts.authority.find(':', parts.authority.find(']') + 1);
    // Without a bracket, npos + 1 wraps to 0 and the search for the colon covers the whole
    // authority. Without a colon the scheme decides the port, and the host is the whole authority.
    parts.port = colon != rest.npos ? parts.authority.substr(colon + 1) : parts.isSecure ? "443" : "80";
    parts.host = parts.authority.substr(0, colon);
    std::erase_if(parts.host, [](char letter) { return letter == '[' || letter == ']'; });

    // Refuses control characters along with the space. As unsigned char, the bytes of UTF-8
    // letters count as above 127 and not as negative.
    const bool hasBlank = std::ranges::any_of(address, [](unsigned char letter) { return letter <= ' '; });
    // A port that is no number becomes 0, which IsPort refuses like one above 65535.
    if (hasBlank || parts.host.empty() || !IsPort(TryParse<int>(parts.port).value_or(0))) {
        throw InvalidArgumentError("\"" + address + "\" is no WebSocket address");
    }
    return parts;
}

void WebSocket::Connect(const std::string& address, Seconds timeout)
{
    Start(Connection::OpenWebSocket(WebSocketAddress::Parse(address)), timeout);
}

void TcpSocket::Connect(const std::string& host, int port, Seconds timeout)
{
    if (!IsPort(port)) {
        throw InvalidArgumentError(Format("There is no port {0}", port));
    }
    Start(Connection::OpenTcp(host, port, m_BufferSize), timeout);
}

Socket::~Socket()
{
    if (m_Connection) {
        // What was sent last, as when the game quits, leaves if the system takes it at once.
        m_Connection->Pump();
        m_Connection->End({});
        m_Connection->Pump(); // lets the cancelled operations give up their share of it
    }
}

void Socket::Start(std::shared_ptr<Connection> connection, Seconds timeout)
{
    if (m_State != SocketState::New) {
        // The connection was already made by the caller, so it is ended before the throw. The one
        // in use stays untouched.
        connection->End({});
        throw Error("A socket connects only once");
    }
    m_Connection = std::move(connection);
    m_State = SocketState::Connecting;
    // Kept because Close sets a new deadline from it: with 10 s, a connect at 100 s must open by
    // 110 s, and a Close at 200 s must end by 210 s.
    m_Timeout = timeout;
    m_Deadline = Time::RealSinceStart() + timeout.count();
}

std::string Socket::LocalEndPoint() const
{
    return m_Connection ? m_Connection->localEndPoint : "";
}

std::string Socket::RemoteEndPoint() const
{
    return m_Connection ? m_Connection->remoteEndPoint : "";
}

bool Socket::Send(std::string bytes)
{
    if (m_State != SocketState::Open) {
        return false;
    }
    m_Connection->Send(std::move(bytes));
    return true;
}

void Socket::Close()
{
    // A second Close does not put off the deadline. Once Closing, Send refuses and Notify delivers
    // no more messages, for both ask for Open.
    if (m_State == SocketState::Connecting || m_State == SocketState::Open) {
        m_State = SocketState::Closing;
        m_Deadline = Time::RealSinceStart() + m_Timeout.count();
        m_Connection->Close();
    }
}

bool Socket::Pump()
{
    return m_Connection && m_Connection->Pump();
}

bool Socket::IsBusy() const
{
    return m_Connection && m_Connection->IsBusy();
}

void Socket::ListDescriptors(std::vector<pollfd>& descriptors) const
{
    if (m_Connection) {
        m_Connection->ListDescriptors(descriptors);
    }
}

void Socket::Notify()
{
    if (m_State == SocketState::New || m_State == SocketState::Closed) {
        return;
    }
    // A listener may destroy this socket. `alive` then turns null and is tested before a member is
    // used again, while the shared pointer keeps the connection valid to the end of the call.
    const Ref<Socket> alive = this;
    const std::shared_ptr<Connection> connection = m_Connection;
    if (m_State == SocketState::Connecting && connection->hasOpened) {
        // Set before the signal, so that a listener of `opened` can send at once.
        m_State = SocketState::Open;
        opened.CallGuarded();
    } else if (m_State != SocketState::Open && Time::RealSinceStart() >= m_Deadline) {
        // A connect that takes too long is a failure with a cause; a slow close ends with an empty
        // cause, which stands for `closed`. An open socket has no deadline.
        connection->End(m_State == SocketState::Connecting ? "The connection timed out" : "");
    }
    while (alive && m_State == SocketState::Open && !connection->inbox.empty()) {
        // Taken out of the inbox before the listener runs, so it is not told twice. The loop tests
        // the state each time because the listener may call Close.
        const SocketMessage message = std::move(connection->inbox.front());
        connection->inbox.pop_front();
        received.CallGuarded(message);
    }
    // Stands after the loop, so that messages that came before the end are told first. Closed
    // makes later calls return at the top, which keeps the final notice to one.
    if (alive && connection->endCause) {
        m_State = SocketState::Closed;
        connection->endCause->empty() ? closed.CallGuarded() : failed.CallGuarded(*connection->endCause);
    }
}

} // namespace Vantor
