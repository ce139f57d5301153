/*
 * Carries TCP and WebSocket connections over one shared event loop, which advances only while some
 * connection is pumped. StreamConnection holds the common course and calls virtual hooks for
 * whatever differs between raw TCP, plain WebSocket and WebSocket over TLS. Results are left in
 * the public fields of Connection: received data in the inbox, the end in endCause. Pending
 * operations hold a shared pointer to their connection, so it must be owned by one before Open is
 * called. After the end no further step is taken, and late completions change nothing but the
 * progress flag.
 */
#include "Engine/Net/Connection.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <poll.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Vantor {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;

using ErrorCode = boost::system::error_code;
using Tcp = asio::ip::tcp;
using PlainStream = asio::basic_stream_socket<Tcp, asio::io_context::executor_type>;
using SecureStream = asio::ssl::stream<PlainStream>;
// One type of handler for every operation keeps this file's compile time down.
using Done = std::function<void(ErrorCode)>;
using Moved = std::function<void(ErrorCode, size_t)>;

// Runs the completions of all connections, on the main thread.
struct SocketLoop {
    Network::WebSocketTraffic traffic;
    asio::io_context context{1};
};

// It lasts as long as the process: a socket may outlive the application's services, and dropping one must not wait
// for its name lookup.
SocketLoop& Loop()
{
    static SocketLoop loop;
    return loop;
}

std::string EndPointText(const Tcp::endpoint& endPoint)
{
    return endPoint.address().to_string() + ":" + std::to_string(endPoint.port());
}

bool IsLocalHostName(std::string_view host)
{
    std::string name(host);
    // The letter is taken as unsigned because tolower is undefined for negative values, which a
    // plain char gives for bytes above 127.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // The dot matters: "game.localhost" is local, "mylocalhost" is not.
    return name == "localhost" || name.ends_with(".localhost");
}

// The course that every connection takes: look up, connect, greet, then read and write until the end.
class StreamConnection : public Connection, public std::enable_shared_from_this<StreamConnection> {
public:
    void Open(const std::string& host, const std::string& port)
    {
        // "localhost" is the loopback by definition, also on a system whose hosts file does not say so.
        unsigned short number = 0;
        // Only a port that is a number to its last character takes the short way. "8080" does;
        // "80a" stops early and "70000" overflows, so both go to the resolver as they are.
        const auto [end, failure] = std::from_chars(port.data(), port.data() + port.size(), number);
        if (IsLocalHostName(host) && failure == std::errc{} && end == port.data() + port.size()) {
            m_Candidates = {{asio::ip::address_v4::loopback(), number}, {asio::ip::address_v6::loopback(), number}};
            // Posted rather than called, so that the first attempt starts from a Pump, as it does
            // after a real lookup.
            asio::post(Loop().context, [self = shared_from_this()] { self->ConnectToNext({}); });
            return;
        }
        // A failed lookup finds nothing, so ConnectToNext gets no candidates and ends the
        // connection with the lookup's error.
        m_Resolver.async_resolve(host, port, [self = shared_from_this()](ErrorCode error, const auto& found) {
            for (const auto& entry : found) {
                self->m_Candidates.push_back(entry.endpoint());
            }
            self->ConnectToNext(error);
        });
    }

    void Send(std::string bytes) override
    {
        // The front entry is the one being written, and the write refers to its bytes. Appending
        // to a deque leaves the other elements in place, so this is allowed during a write.
        m_Outbox.push_back(std::move(bytes));
        // A size of one means that no write was under way. Otherwise the completion of the current
        // write gets to this entry in its turn.
        if (m_Outbox.size() == 1) {
            WriteNext();
        }
    }

    void Close() override
    {
        // With messages still queued, the flag alone is enough: WriteNext says goodbye once the
        // last of them is out. With none queued, no completion will come to do that, so it is
        // called here.
        m_IsClosing = true;
        if (!hasOpened) {
            End({});
        } else if (m_Outbox.empty()) {
            WriteNext();
        }
    }

    void End(std::string cause) override
    {
        // The first cause stays. Closing the socket makes its pending operations complete with
        // errors, and those handlers come back here too.
        if (endCause) {
            return;
        }
        endCause = std::move(cause);
        // An end may come from outside the loop, for example from Close. The flag makes the next
        // Pump report it all the same.
        m_HasProgressed = true;
        ErrorCode ignored;
        Wire().close(ignored);
        OnEnded();
    }

    bool Pump() override
    {
        // The bound keeps a peer that never pauses from holding the frame.
        constexpr int kMostCompletions = 4096;
        // A context that ran out of work counts as stopped, and would run nothing more until it is
        // restarted.
        Loop().context.restart();
        for (int i = 0; i < kMostCompletions && Loop().context.poll_one() > 0; ++i) {
            m_HasProgressed = true;
        }
        // The loop is shared, so another connection's Pump may have run this one's handlers. The
        // flag keeps that progress until this connection is asked.
        return std::exchange(m_HasProgressed, false);
    }

    // An open connection with nothing to send is not busy, even though a read is pending on it.
    bool IsBusy() const override { return !endCause && (!hasOpened || m_IsClosing || !m_Outbox.empty()); }

    void ListDescriptors(std::vector<pollfd>& descriptors) override
    {
        // A connect in progress reports its outcome as writability, so POLLOUT is also wanted
        // until remoteEndPoint is set. With nothing to send after that, it would wake the poll at
        // once each time, as an idle socket is nearly always writable.
        const short events = m_Outbox.empty() && !remoteEndPoint.empty() ? POLLIN : POLLIN | POLLOUT;
        descriptors.push_back({Wire().native_handle(), events});
    }

protected:
    virtual PlainStream& Wire() = 0;
    virtual void Greet(Done done) = 0;
    virtual void Read(Moved done) = 0;
    virtual void Write(const std::string& bytes, Moved done) = 0;
    virtual void SayGoodbye() = 0;
    virtual void OnConnecting() {}
    virtual void OnOpened() {}
    virtual void OnRead(size_t length) = 0;
    virtual void OnWritten() {}
    virtual void OnEnded() {}

    // A handler that keeps the connection alive, ends it at an error, and else goes on with `next`.
    template <typename Next>
    auto Then(Next next)
    {
        // `self` is what makes it sound for the `next` lambdas to capture a bare `this`. A success
        // that arrives after the end is dropped, so no new read or write follows it.
        return [self = shared_from_this(), next](ErrorCode error, auto... results) {
            self->m_HasProgressed = true;
            if (error) {
                self->End(self->IsOrderlyEnd(error) ? "" : error.message());
            } else if (!self->endCause) {
                next(results...);
            }
        };
    }

    // Once a close was asked for and everything is sent, an error only means that the peer went
    // first.
    virtual bool IsOrderlyEnd(ErrorCode error) const { return m_IsClosing && m_Outbox.empty(); }

private:
    void ConnectToNext(ErrorCode lastError)
    {
        // Also reached when End was called during a lookup or connect. End then does nothing, and
        // no further socket is opened. If all candidates fail, the error of the last one is the
        // cause.
        if (endCause || m_Candidates.empty()) {
            End(lastError.message());
            return;
        }
        const Tcp::endpoint peer = m_Candidates.front();
        m_Candidates.pop_front();
        ErrorCode ignored; // the connect fails in turn
        // The socket may be left over from a failed attempt, and the next peer may need another
        // protocol, as when IPv6 follows IPv4. It has to be closed before it can be opened again.
        Wire().close(ignored);
        Wire().open(peer.protocol(), ignored);
        // Small messages go out at once instead of waiting to be joined with later ones.
        Wire().set_option(Tcp::no_delay(true), ignored);
        // Socket options need an open socket, and the receive buffer should have its size before
        // the connect, when the window scale is agreed on. Hence the place between open and
        // connect.
        OnConnecting();
        Wire().async_connect(peer, [self = shared_from_this(), peer](ErrorCode error) {
            error || self->endCause ? self->ConnectToNext(error) : self->OnConnected(peer);
        });
    }

    void OnConnected(const Tcp::endpoint& peer)
    {
        ErrorCode ignored;
        localEndPoint = EndPointText(Wire().local_endpoint(ignored));
        remoteEndPoint = EndPointText(peer);
        // hasOpened waits for the greeting, so for a WebSocket it also means that TLS and the
        // upgrade are done.
        Greet(Then([this] {
            hasOpened = true;
            OnOpened();
            ReadNext();
        }));
    }

    // Keeps one read pending from opening to end, which is also how a close by the peer is
    // noticed. The chain stops by itself, as Then does not call on after an error or an end.
    void ReadNext()
    {
        Read(Then([this](size_t length) {
            OnRead(length);
            ReadNext();
        }));
    }

    // Writes one message at a time, since writes on one stream must not overlap. The entry is
    // removed only on completion, because the stream reads from its bytes until then.
    void WriteNext()
    {
        if (endCause) {
            return;
        }
        if (!m_Outbox.empty()) {
            Write(m_Outbox.front(), Then([this](size_t) {
                      m_Outbox.pop_front();
                      OnWritten();
                      WriteNext();
                  }));
        } else if (m_IsClosing) {
            SayGoodbye();
        }
    }

    Tcp::resolver m_Resolver{Loop().context};
    std::deque<Tcp::endpoint> m_Candidates;
    std::deque<std::string> m_Outbox;
    bool m_IsClosing = false;
    bool m_HasProgressed = false;
};

// Passes bytes on as they arrive: an inbox entry is whatever one read returned, not a message as
// the peer sent it.
class TcpConnection final : public StreamConnection {
public:
    explicit TcpConnection(std::optional<int> bufferSize) : m_BufferSize(bufferSize) {}

private:
    PlainStream& Wire() override { return m_Stream; }
    void Greet(Done done) override { done({}); }
    void Read(Moved done) override { m_Stream.async_read_some(asio::buffer(m_Piece), std::move(done)); }
    void OnRead(size_t length) override { inbox.push_back({std::string(m_Piece.data(), length)}); }
    void SayGoodbye() override { End({}); }
    // The peer finishing its stream is orderly here whether or not Close was called; other errors
    // become the cause.
    bool IsOrderlyEnd(ErrorCode error) const override { return error == asio::error::eof; }

    void Write(const std::string& bytes, Moved done) override
    {
        asio::async_write(m_Stream, asio::buffer(bytes), std::move(done));
    }

    void OnConnecting() override
    {
        if (ErrorCode ignored; m_BufferSize) {
            m_Stream.set_option(PlainStream::receive_buffer_size(*m_BufferSize), ignored);
            m_Stream.set_option(PlainStream::send_buffer_size(*m_BufferSize), ignored);
        }
    }

    PlainStream m_Stream{Loop().context};
    std::optional<int> m_BufferSize;
    // Limits one read to 65536 bytes. OnRead copies them out before the next read overwrites them.
    std::array<char, 1 << 16> m_Piece;
};

template <typename Stream>
class WebSocketConnection final : public StreamConnection {
public:
    // `security` is empty for a plain stream and the TLS context for a secure one; it is handed
    // down to the layer below the WebSocket.
    template <typename... Security>
    explicit WebSocketConnection(WebSocketAddress address, Security&... security)
        : m_Address(std::move(address)), m_Stream(Loop().context, security...)
    {
        m_Stream.binary(true);
        // Each message goes out as a single frame.
        m_Stream.auto_fragment(false);
        // A longer incoming message fails the read and so ends the connection.
        m_Stream.read_message_max(WebSocket::kLongestMessage);
    }

private:
    PlainStream& Wire() override { return boost::beast::get_lowest_layer(m_Stream); }
    void Read(Moved done) override { m_Stream.async_read(m_Message, std::move(done)); }
    void Write(const std::string& bytes, Moved done) override
    {
        m_Stream.async_write(asio::buffer(bytes), std::move(done));
    }
    void SayGoodbye() override
    {
        // Sends the close frame and waits for the peer's answer before the socket is closed. The
        // read still pending may see the close first; IsOrderlyEnd makes that an empty cause too.
        m_Stream.async_close(websocket::normal, Done(Then([this] { End({}); })));
    }

    bool IsOrderlyEnd(ErrorCode error) const override
    {
        return error == websocket::error::closed || StreamConnection::IsOrderlyEnd(error);
    }

    void Greet(Done done) override
    {
        const auto upgrade = [this, done] { m_Stream.async_handshake(m_Address.authority, m_Address.target, done); };
        if constexpr (std::is_same_v<Stream, SecureStream>) {
            SecureStream& secure = m_Stream.next_layer();
            // Names the host in the TLS greeting, so that a server with several names can choose
            // the right certificate. This and the name check must be set before the handshake.
            SSL_set_tlsext_host_name(secure.native_handle(), m_Address.host.c_str());
            secure.set_verify_callback(asio::ssl::host_name_verification(m_Address.host));
            // The upgrade request travels inside TLS, so it starts only when this handshake has
            // succeeded.
            secure.async_handshake(SecureStream::client, Done(Then(upgrade)));
        } else {
            upgrade();
        }
    }

    void OnOpened() override
    {
        m_Number = ++Loop().traffic.connectionsMade;
        ++Loop().traffic.connectionsOpen;
        Loop().traffic.latestConnection = {};
    }

    void OnRead(size_t length) override
    {
        inbox.push_back(
            {std::string(static_cast<const char*>(m_Message.data().data()), length), m_Stream.got_binary()});
        // The next read appends to the buffer, so without this each message would begin with the
        // ones before it.
        m_Message.clear();
        Count(&Network::MessageCounts::received);
    }

    void OnWritten() override { Count(&Network::MessageCounts::sent); }
    // Takes off one only if OnOpened had added one; a connection that failed earlier was never
    // counted.
    void OnEnded() override { Loop().traffic.connectionsOpen -= hasOpened; }

    void Count(int64_t Network::MessageCounts::* counter)
    {
        Network::WebSocketTraffic& traffic = Loop().traffic;
        traffic.total.*counter += 1;
        // Adds 0 for an older connection: when number 1 receives something after number 2 was
        // made, only the total grows.
        traffic.latestConnection.*counter += m_Number == traffic.connectionsMade;
    }

    WebSocketAddress m_Address;
    // The `false` leaves out support for message compression.
    websocket::stream<Stream, false> m_Stream;
    boost::beast::flat_buffer m_Message;
    int m_Number = 0;
};

asio::ssl::context ClientSecurity()
{
    asio::ssl::context security(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(security.native_handle(), TLS1_2_VERSION);
    security.set_verify_mode(asio::ssl::verify_peer);
    // Given authorities take the place of the system's, not a place beside them. A file that can't
    // be loaded throws, so OpenWebSocket fails before there is a connection.
    if (const auto& authorities = Network::TrustedAuthorities()) {
        security.load_verify_file(*authorities);
    } else {
        security.set_default_verify_paths();
    }
    return security;
}

} // namespace

std::shared_ptr<Connection> Connection::OpenTcp(const std::string& host, int port, std::optional<int> bufferSize)
{
    const auto connection = std::make_shared<TcpConnection>(bufferSize);
    connection->Open(host, std::to_string(port));
    return connection;
}

std::shared_ptr<Connection> Connection::OpenWebSocket(const WebSocketAddress& address)
{
    std::shared_ptr<StreamConnection> connection;
    if (address.isSecure) {
        asio::ssl::context security = ClientSecurity(); // the stream keeps its own share
        connection = std::make_shared<WebSocketConnection<SecureStream>>(address, security);
    } else {
        connection = std::make_shared<WebSocketConnection<PlainStream>>(address);
    }
    connection->Open(address.host, address.port);
    return connection;
}

Network::WebSocketTraffic Network::Traffic()
{
    return Loop().traffic;
}

} // namespace Vantor
