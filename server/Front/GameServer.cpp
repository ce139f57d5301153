/*
 * Takes decoded frames to the game rules and brings their packets back to the connections. Receive
 * answers heartbeats itself, queues what comes before a login, and hands the rest to Serve, which
 * runs the rules on a Turn with its own copy of the player. Commit then saves that copy, puts it
 * into the session and sends the packets, so a request that throws before it leaves the session's
 * player as it was. Tick does the same for the passing of time. Nothing here locks, so calls must
 * not overlap.
 */
#include "server/Front/GameServer.h"

#include <fmt/format.h>

#include "server/Rules/Calendar.h"
#include "server/Rules/Login.h"
#include "server/Rules/Requests.h"

namespace Vantor::Server {
namespace {

constexpr size_t kMaxRequestsBeforeLogin = 256;
constexpr size_t kMaxAccountBytes = 128;

talvenor::LoginErrorCode CheckAccount(const std::string& account)
{
    if (account.empty() || account.size() > kMaxAccountBytes) {
        return talvenor::AccountLength;
    }
    // The unsigned type matters: a UTF-8 byte such as 0xC3 is 195 here, but as a signed char it
    // would be negative and count as a control character.
    return std::ranges::any_of(account, [](unsigned char c) { return c < ' '; }) ? talvenor::AccountChar
                                                                                 : talvenor::Success;
}

void Apply(Turn& turn, const GameServer::Change& change)
{
    change(turn);
    Settle(turn);
}

} // namespace

GameServer::GameServer(World& world, Store& store, Clock clock)
    : m_World(world), m_Store(store), m_Clock(std::move(clock))
{
    // Calls the member, since the parameter has been moved from. The time must be set before
    // OpenTime is given it.
    m_World.now = m_Clock();
    m_World.openTime = m_Store.OpenTime(m_World.now);
}

int GameServer::Connect(Connection& connection)
{
    // Ids count up from 1 and are not reused, so a late call for an ended connection cannot reach
    // a newer one. The frame counts restart here, while requests, refusals and errors run on.
    const int id = ++m_Traffic.connections;
    m_Traffic.isOpen = true;
    m_Traffic.framesIn = m_Traffic.framesOut = 0;
    m_Sessions.emplace(id, Session{.id = id, .connection = connection, .openedAt = m_Clock()});
    return id;
}

void GameServer::Disconnect(int id)
{
    m_Sessions.erase(id);
    if (id == m_Traffic.connections) {
        m_Traffic.isOpen = false;
    }
}

void GameServer::Receive(int id, std::string_view frame)
{
    if (!m_Sessions.contains(id)) {
        return;
    }
    Session& session = m_Sessions.at(id);
    if (id == m_Traffic.connections) {
        ++m_Traffic.framesIn;
    }
    std::optional<Request> request = DecodeRequest(frame);
    if (!request) {
        return Close(session);
    }
    // Counted before handling, so refused and waiting requests are included.
    ++m_Traffic.requests[request->id];
    m_World.now = m_Clock();

    // Answered with or without a login, and past any ordered refusal, which only Serve and
    // TryLogin look at.
    if (request->id == MID::HeartReq) {
        const Status status =
            Attempt(*request, [&] { Require(talvenor::HeartRequest().ParseFromString(request->body)); });
        talvenor::HeartResponse beat;
        beat.set_servertime(m_World.now);
        Send(session,
             status == Status::Ok ? ReplyTo(*request, status, beat.SerializeAsString()) : ReplyTo(*request, status));
    } else if (request->id == MID::LoginReq) {
        ServeLogin(session, *request);
    } else if (session.player) {
        Serve(session, *request);
    } else if (session.beforeLogin.size() < kMaxRequestsBeforeLogin) {
        // The client sends as soon as its socket is open, and never sends again.
        session.beforeLogin.push_back(std::move(*request));
    } else {
        Close(session);
    }
}

void GameServer::Tick()
{
    m_World.now = m_Clock();
    // Collected first, because Disconnect erases from the map that the loop walks. A connection
    // opened at 1000 is cut by the first Tick at 1030 or later.
    std::vector<int> late;
    for (auto& [id, session] : m_Sessions) {
        CatchUpWithClock(session);
        if (!session.player && !session.isLoginRefused && m_World.now - session.openedAt >= kLoginTime) {
            late.push_back(id);
        }
    }
    // Cut, since one who does not log in need not answer a close either.
    for (const int id : late) {
        m_Sessions.at(id).connection.Drop();
        Disconnect(id);
    }
}

bool GameServer::IsLoggedIn(int id) const
{
    const auto session = m_Sessions.find(id);
    return session != m_Sessions.end() && session->second.player;
}

void GameServer::KickAll(talvenor::KillUserType reason)
{
    // Kick erases the session, so the first one is looked up afresh each time.
    while (!m_Sessions.empty()) {
        Kick(m_Sessions.begin()->second, reason);
    }
}

void GameServer::Serve(Session& session, const Request& request)
{
    // Time passes in a turn of its own, so its results are kept and sent even if the request then
    // fails.
    CatchUpWithClock(session);
    const Status status = Attempt(request, [&] {
        const Status ordered = TakeOrderedRefusal(request.id);
        Require(ordered == Status::Ok, ordered);
        // Extracting uses the seed up. A request refused above never gets here and leaves its seed
        // for the next one of that id.
        if (const auto seed = m_OrderedSeeds.extract(request.id)) {
            m_World.dice = Dice(seed.mapped());
        }
        Turn turn(m_World, *session.player, &request);
        HandleRequest(turn, request);
        Commit(session, turn);
    });
    // The packets of a failed turn are never committed, so the client hears of the failure only
    // through this reply.
    if (status != Status::Ok && HasReply(request)) {
        Send(session, ReplyTo(request, status));
    }
}

// A login fails through its reply and leaves the socket open, or the client would reconnect behind its own prompt.
void GameServer::ServeLogin(Session& session, const Request& request)
{
    // Taken off the session first, so a refused login discards them.
    const std::vector<Request> waiting = std::exchange(session.beforeLogin, {});
    // Needed for a second login on the same connection: SessionOf would otherwise find this very
    // session, and Kick would destroy it while it is in use.
    session.player.reset();
    // Stays the outcome if TryLogin throws, as Attempt swallows the exception.
    talvenor::LoginErrorCode outcome = talvenor::Exception;
    Attempt(request, [&] { outcome = TryLogin(session, request); });
    session.isLoginRefused = outcome != talvenor::Success;
    if (session.isLoginRefused) {
        talvenor::LoginResponse reply;
        reply.set_loginerror(outcome);
        return Send(session, ReplyTo(request, Status::Ok, reply.SerializeAsString()));
    }
    for (const Request& each : waiting) {
        Serve(session, each);
    }
}

talvenor::LoginErrorCode GameServer::TryLogin(Session& session, const Request& request)
{
    talvenor::LoginRequest login;
    // Erase returns how many orders it removed, so one for the login's id is used up and fails
    // this login.
    Require(login.ParseFromString(request.body) && m_OrderedRefusals.erase(request.id) == 0);
    if (const auto error = CheckAccount(login.account()); error != talvenor::Success) {
        return error;
    }
    Turn turn = BeginTurn(login.account(), &request);
    // Emptied before the first is applied, so a change that throws fails this login and not the
    // later ones too.
    for (const Change& change : std::exchange(m_ChangesForNextLogin, {})) {
        Apply(turn, change);
    }
    LogIn(turn);
    // Comes after the rules have run, so a login that fails in them leaves the other client
    // connected, and before Commit, so no two sessions hold the same account.
    if (Session* other = SessionOf(login.account())) {
        Kick(*other, talvenor::SameAccount);
    }
    Commit(session, turn);
    m_CurrentAccount = login.account();
    return talvenor::Success;
}

void GameServer::CatchUpWithClock(Session& session)
{
    if (session.player && HasTimePassed(m_World, *session.player)) {
        // The empty request makes Attempt report "a timer". The status is dropped, so a failure
        // here does not stop the caller.
        Attempt({}, [&] {
            Turn turn(m_World, *session.player);
            Apply(turn, PassTime);
            Commit(session, turn);
        });
    }
}

Status GameServer::Attempt(const Request& request, const std::function<void()>& action)
{
    try {
        action();
        return Status::Ok;
    } catch (const Refusal& refusal) {
        // A refusal is an ordinary answer and is only counted; other exceptions are also printed.
        ++m_Traffic.refusals;
        return refusal.status;
    } catch (const std::exception& error) {
        ++m_Traffic.errors;
        fmt::print(stderr, "vantor-server: {} failed: {}\n",
                   request.id == 0 ? "a timer" : fmt::format("request {}", request.id), error.what());
        return Status::InternalError;
    }
}

Status GameServer::TakeOrderedRefusal(int requestId)
{
    // An order for this very id goes before one for any id. With orders for 7 and 0, request 7
    // uses up the first, and the next request served uses the second. Without an order the
    // extracted node is empty.
    const auto order = m_OrderedRefusals.extract(m_OrderedRefusals.contains(requestId) ? requestId : 0);
    return order ? order.mapped() : Status::Ok;
}

Turn GameServer::BeginTurn(const std::string& account, const Request* request)
{
    const std::optional<Player> saved = m_Store.Load(account);
    // Only the chosen branch is evaluated, so a known account draws no new uid. Nothing is saved
    // here; that is left to the caller.
    Turn turn(m_World, saved ? *saved : Player{.uid = m_Store.NextUid(m_World.now), .account = account}, request);
    if (!saved) {
        Welcome(turn);
    }
    Apply(turn, PassTime);
    return turn;
}

void GameServer::Commit(Session& session, Turn& turn)
{
    // If saving throws, the session keeps its old player and nothing is sent. The turn's player is
    // moved from below, so a turn can be committed only once.
    m_Store.Save(turn.player);
    session.player = std::move(turn.player);
    for (const Packet& packet : turn.packets) {
        Send(session, packet);
    }
}

GameServer::Session* GameServer::SessionOf(const std::string& account)
{
    for (auto& [id, session] : m_Sessions) {
        if (session.player && session.player->account == account) {
            return &session;
        }
    }
    return nullptr;
}

void GameServer::Send(Session& session, const Packet& packet)
{
    // Frames pass through the queue even when nothing is held, which keeps them in order.
    session.heldFrames.push_back(EncodePacket(packet));
    if (!m_HoldsOutput) {
        Flush(session);
    }
}

void GameServer::Flush(Session& session)
{
    for (std::string& frame : std::exchange(session.heldFrames, {})) {
        if (session.id == m_Traffic.connections) {
            ++m_Traffic.framesOut;
        }
        session.connection.Send(std::move(frame));
    }
}

// A bare close would only make the client reconnect.
void GameServer::Kick(Session& session, talvenor::KillUserType reason)
{
    talvenor::KillUserResponse notice;
    notice.set_killusertype(reason);
    Send(session, {.id = MID::KillUserRes, .body = notice.SerializeAsString()});
    Close(session);
}

void GameServer::Close(Session& session)
{
    // Also sends what HoldOutput keeps back, since the frames would vanish with the session.
    // Disconnect destroys the session, so callers must not touch it afterwards.
    Flush(session);
    session.connection.Close();
    Disconnect(session.id);
}

void GameServer::Arrange(const Change& change)
{
    // Brings connected players up to the present, so that the change starts from there.
    Tick();
    if (Session* session = SessionOf(m_CurrentAccount)) {
        Turn turn(m_World, *session->player);
        Apply(turn, change);
        return Commit(*session, turn);
    }
    // Without a current player the change is only tried out, so that a wrong one fails here and not at the login.
    Turn turn = BeginTurn(m_CurrentAccount);
    Apply(turn, change);
    // With no account the trial player is thrown away and the change waits for a login; an account
    // without a session is saved at once.
    if (m_CurrentAccount.empty()) {
        m_ChangesForNextLogin.push_back(change);
    } else {
        m_Store.Save(turn.player);
    }
}

void GameServer::ChoosePlayer(const std::string& account)
{
    Require(CheckAccount(account) == talvenor::Success);
    // The account need not exist yet: Arrange creates its player through BeginTurn.
    m_CurrentAccount = account;
}

Player GameServer::CurrentPlayer()
{
    // Read from the store, which Commit keeps level with the session, so this works for a player
    // who is not connected.
    std::optional<Player> player = m_Store.Load(m_CurrentAccount);
    if (!player) {
        throw std::runtime_error("there is no current player");
    }
    return std::move(*player);
}

void GameServer::DropAll()
{
    while (!m_Sessions.empty()) {
        // Drop comes first, since Disconnect destroys the session that holds the connection's
        // reference. Held frames are lost.
        m_Sessions.begin()->second.connection.Drop();
        Disconnect(m_Sessions.begin()->first);
    }
}

void GameServer::HoldOutput(bool isOn)
{
    m_HoldsOutput = isOn;
    if (!isOn) {
        for (auto& [id, session] : m_Sessions) {
            Flush(session);
        }
    }
}

} // namespace Vantor::Server
