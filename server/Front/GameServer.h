#pragma once

#include <functional>

#include "Messages/game/HallLoginMessage.pb.h"
#include "server/Rules/Turn.h"
#include "server/Store/Store.h"

namespace Vantor::Server {

// One client's end of the line. None of these calls back into the server before it returns.
class Connection {
public:
    virtual ~Connection() = default;
    virtual void Send(std::string frame) = 0;
    // Ends the connection in good order, after what has been sent.
    virtual void Close() = 0;
    // Cuts it at once.
    virtual void Drop() = 0;
};

// What has gone through the server, for a program that must know when nothing is under way.
struct Traffic {
    int connections = 0; // also the id of the newest one, to which the next three belong
    bool isOpen = false;
    int framesIn = 0;
    int framesOut = 0;
    int refusals = 0;
    int errors = 0;
    std::map<int, int> requests; // how many of each id
};

// The game protocol without its sockets: logins, requests and timers, each saved before the client hears of it.
class GameServer {
public:
    using Clock = std::function<int64_t()>; // Unix seconds
    using Change = std::function<void(Turn&)>;

    GameServer(World& world, Store& store, Clock clock);

    // The connection must live until Disconnect. Calls with the id of one that has ended are ignored.
    int Connect(Connection& connection);
    void Receive(int id, std::string_view frame);
    void Disconnect(int id);

    // Looks at the clock on behalf of every connected player, and cuts the connections that have not tried to log in
    // within kLoginTime of opening.
    void Tick();
    static constexpr int64_t kLoginTime = 30; // seconds

    bool IsLoggedIn(int id) const;

    void KickAll(talvenor::KillUserType reason);

    // The rest is for tests.

    // Changes the current player: the one chosen or last logged in, or else the next to log in. Throws on failure.
    void Arrange(const Change& change);
    void ChoosePlayer(const std::string& account);
    Player CurrentPlayer();

    void DropAll();
    // Refuses the next request of that id, or of any id for 0.
    void RefuseNext(int requestId, Status status) { m_OrderedRefusals[requestId] = status; }
    // Seeds chance anew just before the next request of that id is handled, whatever is handled before it.
    void SeedBefore(int requestId, uint64_t seed) { m_OrderedSeeds[requestId] = seed; }
    // While it is on, requests are handled but nothing is sent.
    void HoldOutput(bool isOn);
    const Traffic& GetTraffic() const { return m_Traffic; }

private:
    struct Session {
        int id;
        Connection& connection;
        int64_t openedAt;
        std::optional<Player> player;
        bool isLoginRefused = false; // it stays open, or the client would reconnect behind its prompt
        std::vector<Request> beforeLogin;
        std::vector<std::string> heldFrames;
    };

    void Serve(Session& session, const Request& request);
    void ServeLogin(Session& session, const Request& request);
    talvenor::LoginErrorCode TryLogin(Session& session, const Request& request);
    void CatchUpWithClock(Session& session);
    // Runs an action and turns what it throws into a status.
    Status Attempt(const Request& request, const std::function<void()>& action);
    Status TakeOrderedRefusal(int requestId);

    // The account's saved or new player, brought up to the present.
    Turn BeginTurn(const std::string& account, const Request* request = nullptr);
    void Commit(Session& session, Turn& turn);
    Session* SessionOf(const std::string& account);

    void Send(Session& session, const Packet& packet);
    void Flush(Session& session);
    void Kick(Session& session, talvenor::KillUserType reason);
    void Close(Session& session);

    World& m_World;
    Store& m_Store;
    Clock m_Clock;
    std::map<int, Session> m_Sessions;
    Traffic m_Traffic;

    std::string m_CurrentAccount;
    std::vector<Change> m_ChangesForNextLogin;
    std::map<int, Status> m_OrderedRefusals;
    std::map<int, uint64_t> m_OrderedSeeds;
    bool m_HoldsOutput = false;
};

} // namespace Vantor::Server
