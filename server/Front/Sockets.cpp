// The only file of the server that includes Beast, which is slow to compile.
#include "server/Front/Sockets.h"

#include <deque>
#include <iostream>
#include <list>
#include <utility>

#include <sys/resource.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>

#include "server/Front/GameServer.h"
#include "server/Front/HttpSite.h"

namespace Vantor::Server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using namespace std::chrono_literals;

// Bounds the WebSocket handshake and also the wait for a complete HTTP request.
constexpr auto kHandshakeTime = 30s;
// The longest that Run keeps the loop going after the kick; it returns sooner when no work is
// left.
constexpr auto kFarewellTime = 500ms;
constexpr auto kTickInterval = 250ms;
constexpr auto kAcceptRetryTime = 100ms;
// A client that has this much waiting for it has stopped reading.
constexpr size_t kMaxQueuedBytes = 16 * kMaxBodySize;
// At most this share of the descriptors goes to game connections that have not logged in, and at most this many.
constexpr rlim_t kStrangersShareOfFiles = 4;
constexpr rlim_t kMaxStrangers = 256;

// A soft limit of 1024 gives min(256, 1024 / 4) = 256, and a limit of 200 gives 50. The floor of 1
// matters to MakeRoomForStranger: with a maximum of 0 it would look for an oldest stranger when
// there may be none.
size_t MaxStrangers()
{
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    return std::max<rlim_t>(1, std::min(kMaxStrangers, files.rlim_cur / kStrangersShareOfFiles));
}

// One game connection. Its pending operations keep it alive.
class GameSocket final : public Connection, public std::enable_shared_from_this<GameSocket> {
public:
    GameSocket(tcp::socket socket, GameServer& game) : m_Stream(std::move(socket)), m_Game(game) {}
    // Runs when the last handler that holds `self` is gone. Disconnect can thus come a second time
    // for an id that Read has already reported, and with 0 when the handshake failed. Handlers
    // that are still pending die with the io_context, so the GameServer must outlive Sockets.
    ~GameSocket() override { m_Game.Disconnect(m_Id); }

    void Start()
    {
        // A client only sends heartbeats when it hears nothing, so silence is no reason to drop it.
        m_Stream.set_option(websocket::stream_base::timeout{kHandshakeTime, websocket::stream_base::none(), false});
        // A longer message makes the read fail, which ends the connection through the error branch
        // of Read.
        m_Stream.read_message_max(kRequestHeaderSize + kMaxBodySize);
        // Each frame given to Send leaves as one WebSocket frame instead of being split.
        m_Stream.auto_fragment(false);
        m_Stream.binary(true);
        m_Stream.async_accept([this, self = shared_from_this()](error_code error) {
            if (!error) {
                m_Id = m_Game.Connect(*this);
                Read();
            }
        });
    }

    // Beast allows one write at a time, so the front of the queue is the frame being written and
    // the others wait behind it. A size of 1 after the push means that no write is running and
    // this call has to start one; otherwise the handler in WriteNext goes on to the new frame.
    void Send(std::string frame) override
    {
        m_QueuedBytes += frame.size();
        if (m_QueuedBytes > kMaxQueuedBytes) {
            return Drop();
        }
        m_Queue.push_back(std::move(frame));
        if (m_Queue.size() == 1) {
            WriteNext();
        }
    }

    // Frames already queued still go out: with a write running, its handler reaches WriteNext with
    // an empty queue in the end and closes there. A second call does nothing.
    void Close() override
    {
        if (!std::exchange(m_IsClosing, true) && m_Queue.empty()) {
            WriteNext();
        }
    }

    // Cuts the TCP connection without a closing handshake and loses what is queued. The pending
    // operations then finish with an error, and their handlers let go of the object. The error
    // code overload keeps a repeated call from throwing.
    void Drop() override
    {
        error_code ignored;
        m_Stream.next_layer().close(ignored);
    }

    // 0 until the handshake is over.
    int Id() const { return m_Id; }

private:
    void Read()
    {
        m_Stream.async_read(m_Input, [this, self = shared_from_this()](error_code error, size_t size) {
            // A close by the client, an oversized message and Drop all end up here. No new read
            // starts, so this handler's hold on the connection ends.
            if (error) {
                return m_Game.Disconnect(m_Id);
            }
            if (m_Stream.got_binary()) {
                m_Game.Receive(m_Id, {static_cast<const char*>(m_Input.data().data()), size});
            } else {
                m_Game.Disconnect(m_Id);
                Close();
            }
            // async_read appends to the buffer, so without this the next message would start with
            // the bytes of the last one.
            m_Input.clear();
            Read();
        });
    }

    void WriteNext()
    {
        if (!m_Queue.empty()) {
            // The buffer only refers to the string, so the frame stays at the front until the
            // handler runs. Send may push meanwhile, because push_back on a deque leaves
            // references to its elements valid.
            m_Stream.async_write(asio::buffer(m_Queue.front()),
                                 [this, self = shared_from_this()](error_code error, size_t) {
                                     if (error) {
                                         return Drop();
                                     }
                                     m_QueuedBytes -= m_Queue.front().size();
                                     m_Queue.pop_front();
                                     WriteNext();
                                 });
        } else if (m_IsClosing) {
            m_Stream.async_close(websocket::close_code::normal, [self = shared_from_this()](error_code) {});
        }
    }

    // The `false` leaves out support for compressed messages.
    websocket::stream<tcp::socket, false> m_Stream;
    GameServer& m_Game;
    int m_Id = 0;
    beast::flat_buffer m_Input;
    std::deque<std::string> m_Queue;
    // The total size of m_Queue, including the frame that is being written.
    size_t m_QueuedBytes = 0;
    bool m_IsClosing = false;
};

// One HTTP request and its answer.
class HttpSocket final : public std::enable_shared_from_this<HttpSocket> {
public:
    HttpSocket(tcp::socket socket, HttpSite& site) : m_Stream(std::move(socket)), m_Site(site) {}

    void Start()
    {
        m_Stream.expires_after(kHandshakeTime);
        http::async_read(m_Stream, m_Input, m_Request, [this, self = shared_from_this()](error_code error, size_t) {
            if (!error) {
                Answer();
            }
        });
    }

private:
    void Answer()
    {
        if (m_Request.method() == http::verb::get) {
            HttpReply reply = m_Site.Get(std::string(m_Request.target()));
            m_Response.result(reply.status);
            m_Response.body() = std::move(reply.body);
        } else {
            m_Response.result(http::status::method_not_allowed);
            m_Response.set(http::field::allow, "GET");
        }
        // One request per connection: the socket closes when the write handler releases the last
        // reference.
        m_Response.keep_alive(false);
        // Derives Content-Length from the body, so it has to come after the body is set.
        m_Response.prepare_payload();
        // The deadline set in Start would otherwise hold for the write too and cut off a large
        // file on a slow connection.
        m_Stream.expires_never();
        http::async_write(m_Stream, m_Response, [self = shared_from_this()](error_code, size_t) {});
    }

    beast::tcp_stream m_Stream;
    HttpSite& m_Site;
    beast::flat_buffer m_Input;
    // With empty_body, a request that carries a body fails to read and gets no answer.
    http::request<http::empty_body> m_Request;
    http::response<http::string_body> m_Response;
};

tcp::acceptor Listen(asio::io_context& context, int port)
{
    try {
        return {context, tcp::endpoint(asio::ip::make_address(kLoopback), static_cast<uint16_t>(port))};
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(fmt::format("cannot listen on port {}: {}", port, error.code().message()));
    }
}

} // namespace

struct Sockets::Loop {
    Loop(GameServer& game, int gamePort, int httpPort)
        : game(game), gameAcceptor(Listen(context, gamePort)), httpAcceptor(Listen(context, httpPort))
    {}

    // Takes one connection and then starts itself again, for either port. The handlers keep
    // references to the acceptor and the service, so both must live as long as the loop.
    template <class Socket, class Service>
    void Accept(tcp::acceptor& acceptor, Service& service)
    {
        acceptor.async_accept([this, &acceptor, &service](error_code error, tcp::socket socket) {
            // Run closes the acceptor, which ends the pending accept with an error. Without this
            // check that would count as a failure to retry, and the retries would never end.
            if (!acceptor.is_open()) {
                return;
            }
            if (error) {
                // Most likely out of descriptors, which trying again at once would not mend.
                const auto pause = std::make_shared<asio::steady_timer>(context, kAcceptRetryTime);
                return pause->async_wait(
                    [this, pause, &acceptor, &service](error_code) { Accept<Socket>(acceptor, service); });
            }
            // When unreachable, the accepted socket is simply destroyed at the end of the handler,
            // which closes it.
            if (isReachable) {
                socket.set_option(tcp::no_delay(true), error);
                const auto connection = std::make_shared<Socket>(std::move(socket), service);
                if constexpr (std::is_same_v<Socket, GameSocket>) {
                    // Comes before the push so that the newcomer is neither counted nor cut. With
                    // a maximum of 50 and 50 strangers waiting, the oldest goes and the newcomer
                    // makes it 50 again.
                    MakeRoomForStranger();
                    gameSockets.push_back(connection);
                }
                // Start calls shared_from_this, which works only once a shared_ptr owns the
                // object, so the constructor could not do this.
                connection->Start();
            }
            Accept<Socket>(acceptor, service);
        });
    }

    // A connection that has not logged in yet, handshake included, may be one of many that never will: when there are
    // too many, the oldest of them is cut, so that they never take all descriptors and a new one can always log in.
    void MakeRoomForStranger()
    {
        // With the expired entries gone, each lock() below yields a live connection, since
        // everything runs on one thread.
        std::erase_if(gameSockets, [](const std::weak_ptr<GameSocket>& socket) { return socket.expired(); });
        std::optional<std::list<std::weak_ptr<GameSocket>>::iterator> oldest;
        size_t strangers = 0;
        for (auto socket = gameSockets.begin(); socket != gameSockets.end(); ++socket) {
            if (!game.IsLoggedIn(socket->lock()->Id())) {
                oldest = oldest.value_or(socket);
                ++strangers;
            }
        }
        if (strangers >= maxStrangers) {
            // The descriptor is free at once, though the connection ends a moment later.
            (*oldest)->lock()->Drop();
            // Taken off the list now, so that a connection that is still winding down is not
            // counted or cut again.
            gameSockets.erase(*oldest);
        }
    }

    void Tick()
    {
        game.Tick();
        // Set after the game's tick, so a slow tick pushes the next one back instead of letting
        // ticks pile up.
        ticker.expires_after(kTickInterval);
        ticker.async_wait([this](error_code error) {
            if (!error) {
                Tick();
            }
        });
    }

    void ReadCommand()
    {
        // The read may bring in more than one line, while `size` reaches just past the first
        // newline. With "a\nb\n" it is 2: "a" is answered, "b\n" stays in commandText, and the
        // next call finds it there without waiting for input.
        asio::async_read_until(commands, asio::dynamic_buffer(commandText), '\n',
                               [this](error_code error, size_t size) {
                                   if (error) {
                                       return context.stop();
                                   }
                                   std::cout << answer(commandText.substr(0, size - 1)) << std::endl;
                                   commandText.erase(0, size);
                                   ReadCommand();
                               });
    }

    GameServer& game;
    // Declared before the acceptors, the timer and the other members that are built on it, so it
    // is constructed first and destroyed after them.
    asio::io_context context{1};
    tcp::acceptor gameAcceptor;
    tcp::acceptor httpAcceptor;
    asio::signal_set signals{context, SIGINT, SIGTERM};
    asio::steady_timer ticker{context};
    asio::posix::stream_descriptor commands{context};
    std::string commandText;
    std::function<std::string(const std::string&)> answer;
    bool isReachable = true;
    std::list<std::weak_ptr<GameSocket>> gameSockets; // in the order that they came
    const size_t maxStrangers = MaxStrangers();
};

Sockets::Sockets(GameServer& game, HttpSite& site, int gamePort, int httpPort)
    : m_Loop(std::make_unique<Loop>(game, gamePort, httpPort))
{
    // Reads the ports back from the acceptors, so the site learns the real numbers even when 0 was
    // asked for.
    site.SetPorts(GamePort(), HttpPort());
    m_Loop->Accept<GameSocket>(m_Loop->gameAcceptor, game);
    m_Loop->Accept<HttpSocket>(m_Loop->httpAcceptor, site);
}

// Defined here because unique_ptr needs the complete Loop to delete it, and the header only
// declares it.
Sockets::~Sockets() = default;

int Sockets::GamePort() const
{
    return m_Loop->gameAcceptor.local_endpoint().port();
}

int Sockets::HttpPort() const
{
    return m_Loop->httpAcceptor.local_endpoint().port();
}

void Sockets::ServeCommands(std::function<std::string(const std::string&)> answer)
{
    m_Loop->answer = std::move(answer);
    // The stream closes the descriptor it owns, so it gets a duplicate and the process keeps its
    // own standard input.
    m_Loop->commands.assign(dup(STDIN_FILENO));
    m_Loop->ReadCommand();
}

void Sockets::SetReachable(bool isReachable)
{
    m_Loop->isReachable = isReachable;
}

void Sockets::Run()
{
    Loop& loop = *m_Loop;
    loop.signals.async_wait([&](error_code error, int) {
        if (!error) {
            loop.context.stop();
        }
    });
    loop.Tick();
    loop.context.run();

    // From here on the endless chains of accepts, ticks and commands are broken, since each would
    // otherwise keep the loop busy for the whole farewell.
    loop.gameAcceptor.close();
    loop.httpAcceptor.close();
    loop.signals.cancel();
    loop.ticker.cancel();
    loop.commands.close();
    loop.game.KickAll(talvenor::CloseServer);
    // A stopped context runs nothing until it is restarted, and what KickAll has queued for the
    // clients still needs the loop to be sent.
    loop.context.restart();
    loop.context.run_for(kFarewellTime);
}

} // namespace Vantor::Server
