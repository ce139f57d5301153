/*
 * Turns one line of text into a call on the world, the game server, the HTTP site or the sockets,
 * and the outcome into one line of reply. The constructor fills two tables: commands, which yield
 * nothing, and queries, which yield a value. Answer splits the line, Run finds the handler by its
 * first word, and names in neither table go to ParsePlayerCommand, whose change runs through
 * GameServer::Arrange. Handlers take their words from one shared Arguments, so the order of
 * reading is the order on the line.
 */
#include "server/Control/Control.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "server/Control/PlayerCommands.h"
#include "server/Store/PlayerJson.h"

namespace Vantor::Server {
namespace {

constexpr int kServiceUnavailable = 503;
constexpr int kFirstHttpError = 400, kLastHttpError = 599;

void RequireEnd(Arguments& arguments)
{
    if (!arguments.AtEnd()) {
        throw std::invalid_argument("too many arguments");
    }
}

} // namespace

Control::Control(int64_t& clock, World& world, GameServer& game, HttpSite& site, Sockets& sockets)
    : m_Clock(clock), m_World(world), m_Game(game), m_Site(site), m_Sockets(sockets)
{
    m_Commands["player"] = [this](Arguments& arguments) { m_Game.ChoosePlayer(arguments.Rest()); };
    // "seed 7" replaces the dice at once; "seed 7 1005" keeps the 7 until request 1005 is next
    // served.
    m_Commands["seed"] = [this](Arguments& arguments) {
        const auto seed = arguments.Number<uint64_t>();
        if (arguments.AtEnd()) {
            m_World.dice = Dice(seed);
        } else {
            m_Game.SeedBefore(arguments.Number(), seed);
        }
    };
    m_Commands["gm"] = [this](Arguments&) { m_World.allowsGameMaster = true; };
    AddClockCommands();
    AddGameFaults();
    AddHttpCommands();
    AddQueries();
}

std::string Control::Answer(const std::string& line)
{
    try {
        Arguments arguments(line);
        const std::string value = Run(arguments);
        RequireEnd(arguments);
        return value.empty() ? "ok" : "ok " + value;
    } catch (const Refusal& refusal) {
        return fmt::format("error refused with status {}", static_cast<int>(refusal.status));
    } catch (const std::exception& error) {
        return fmt::format("error {}", error.what());
    }
}

std::string Control::Run(Arguments& arguments)
{
    const std::string name = arguments.Word();
    if (m_Queries.contains(name)) {
        return m_Queries.at(name)(arguments);
    }
    if (m_Commands.contains(name)) {
        m_Commands.at(name)(arguments);
    } else if (const auto change = ParsePlayerCommand(name, arguments)) {
        // Checked before Arrange, so that a surplus word stops the change before it touches a
        // player.
        RequireEnd(arguments);
        m_Game.Arrange(change);
    } else {
        throw std::invalid_argument("unknown command: " + name);
    }
    return {};
}

void Control::AddClockCommands()
{
    m_Commands["clock"] = [this](Arguments& arguments) { SetClock(arguments.Number<uint32_t>()); };
    // At 1000, "advance 60" sets 1060. The unsigned type makes Parse reject a minus sign, so this
    // command cannot turn time back.
    m_Commands["advance"] = [this](Arguments& arguments) { SetClock(m_Clock + arguments.Number<uint32_t>()); };
}

void Control::AddGameFaults()
{
    m_Commands["drop"] = [this](Arguments&) { m_Game.DropAll(); };
    m_Commands["kick"] = [this](Arguments& arguments) {
        m_Game.KickAll(static_cast<talvenor::KillUserType>(arguments.NumberOr(talvenor::Kickout)));
    };
    m_Commands["refuse"] = [this](Arguments& arguments) {
        const int id = arguments.NumberOr(0);
        m_Game.RefuseNext(id, static_cast<Status>(arguments.NumberOr(static_cast<int>(Status::BadRequest))));
    };
    // The latest time there is, so that hold and delay share one mechanism; release or a later
    // delay replaces it.
    m_Commands["hold"] = [this](Arguments&) { HoldOutputUntil(std::numeric_limits<int64_t>::max()); };
    // Even "delay 0" holds until the next clock or advance command, since only SetClock compares
    // the release time.
    m_Commands["delay"] = [this](Arguments& arguments) { HoldOutputUntil(m_Clock + arguments.Number<uint32_t>()); };
    m_Commands["release"] = [this](Arguments&) { HoldOutputUntil(std::nullopt); };
    m_Commands["offline"] = [this](Arguments&) {
        // Unreachable first, or a client that reconnects as soon as it is dropped could still get
        // in.
        m_Sockets.SetReachable(false);
        m_Game.DropAll();
    };
    m_Commands["online"] = [this](Arguments&) { m_Sockets.SetReachable(true); };
}

void Control::AddHttpCommands()
{
    m_Commands["http-files"] = [this](Arguments& arguments) { m_Site.SetFolder(arguments.Rest()); };
    m_Commands["http-fail"] = [this](Arguments& arguments) {
        const std::string text = arguments.Word();
        const int times = arguments.NumberOr(1), status = arguments.NumberOr(kServiceUnavailable);
        Require(status >= kFirstHttpError && status <= kLastHttpError);
        m_Site.Fail(text, times, status);
    };
    m_Commands["http-corrupt"] = [this](Arguments& arguments) {
        // Read into a variable first: C++ leaves open in which order the arguments of one call are
        // evaluated.
        const std::string text = arguments.Word();
        m_Site.Corrupt(text, arguments.NumberOr(1));
    };
    m_Commands["http-mend"] = [this](Arguments&) { m_Site.ClearFaults(); };
    // TakeLog empties the log, so each answer covers only the requests since the one before.
    m_Queries["http-log"] = [this](Arguments&) { return fmt::format("{}", fmt::join(m_Site.TakeLog(), " ")); };
}

void Control::AddQueries()
{
    m_Queries["now"] = [this](Arguments&) { return std::to_string(m_Clock); };
    m_Queries["get"] = [this](Arguments& arguments) {
        return JsonAt(m_Game.CurrentPlayer(), arguments.AtEnd() ? "" : arguments.Word());
    };
    m_Queries["requests"] = [this](Arguments& arguments) {
        return std::to_string(ValueOr(m_Game.GetTraffic().requests, arguments.Number()));
    };
    m_Queries["traffic"] = [this](Arguments&) {
        const Traffic& traffic = m_Game.GetTraffic();
        return fmt::format("connections={} open={:d} in={} out={} refusals={} errors={}", traffic.connections,
                           traffic.isOpen, traffic.framesIn, traffic.framesOut, traffic.refusals, traffic.errors);
    };
}

void Control::SetClock(int64_t time)
{
    // The game reads the time through this value, so it changes before Tick. The release follows
    // Tick, so what the timers send joins the held frames and leaves after them.
    m_Clock = time;
    m_Game.Tick();
    if (m_ReleaseTime && *m_ReleaseTime <= time) {
        HoldOutputUntil(std::nullopt);
    }
}

void Control::HoldOutputUntil(std::optional<int64_t> time)
{
    m_ReleaseTime = time;
    m_Game.HoldOutput(time.has_value());
}

} // namespace Vantor::Server
