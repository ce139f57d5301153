/*
 * Steps a client in this process and a server in another along one simulated clock. Frame does the
 * main work: it starts the client if need be, moves the clock, lets Settle wait in real time for
 * the traffic to come to rest, runs the client's frame, and then checks the log and the guards.
 * Commands to the server, and stopping it, set m_MayBeInFlight, so that the next Settle looks for
 * traffic even when the client has sent nothing. OnLog only gathers errors; CheckLog throws them
 * later.
 */
#include "runner/Run.h"

#include "Engine/Core/Background.h"
#include "Engine/Net/Network.h"
#include "Engine/Platform/Device.h"
#include "Engine/Render/Screen.h"
#include "Engine/Storage/Files.h"
#include "Engine/Text/Strings.h"
#include "Main.Runtime/GameEntryMain.h"
#include "Main.Runtime/Launcher.h"
#include "Main.Runtime/Settings/VantorSettingsUtils.h"

#include <csignal>
#include <utility>

#include <unistd.h>

namespace Vantor::Scenario {
namespace {

constexpr const char* kSettingsFile = "settings.jsonl";

} // namespace

Run::Run(RunOptions options)
    : m_Options(std::move(options)),
      m_Server(m_Options.folder / "server", {"--seed", std::to_string(m_Options.seed), "--clock",
                                             std::to_string(m_Options.clock), "--files", m_Options.folder / "updates"}),
      m_ServerTime(m_Options.clock)
{
    m_Clock.SetUtc(std::chrono::seconds(m_Options.clock));
    Log::SetSink(std::bind_front(&Run::OnLog, this));
}

Run::~Run()
{
    // The client goes first, so that errors it logs while closing still reach the sink. The sink
    // is bound to this object and must not outlive it.
    StopClient();
    Log::SetSink(nullptr);
}

int64_t Run::UnixTime() const
{
    return std::chrono::floor<std::chrono::seconds>(m_Clock.Utc()).count();
}

// ---- The client

void Run::AddSettings(std::string_view json)
{
    if (m_Client) {
        throw Error("settings come before the client starts");
    }
    // StartClient splits the file at line breaks, so the JSON must hold none itself.
    Files::Append(m_Options.folder / kSettingsFile, std::string(json) + "\n");
}

void Run::StartClient()
{
    if (m_Client) {
        return;
    }
    m_Client.emplace(m_Clock, m_Options.seed);
    Screen::SetSize(m_Options.screen.first, m_Options.screen.second);
    Network::SetPumpedByFrames(false);
    Device().language = m_Options.language;

    FrameworkGlobalSettings& settings = VantorSettingsUtils::FrameworkGlobalSettings();
    settings.ResourcesArea.InnerResourceSourceUrl = fmt::format("http://127.0.0.1:{}", m_Server.HttpPort());
    settings.InnerServerUrl = settings.ResourcesArea.InnerResourceSourceUrl + "/ServerList.json";
    // Applied after the addresses above, so that a script can replace those too, and before
    // Launch, so that the client finds them in place.
    if (const auto file = m_Options.folder / kSettingsFile; Files::Exists(file)) {
        for (const std::string& json : Split(Trim(Files::Read(file)), '\n')) {
            VantorSettingsUtils::Override(json);
        }
    }
    Device().isNetworkReachable = hasNetwork;

    Launch({.dataFolder = m_Options.folder / "client"});
    // A missing text becomes a logged error, and so fails the run at the next CheckLog unless it
    // was announced.
    GameEntryMain::Localization()->keyMissed.Add(
        nullptr, [](std::string_view key) { Log::Error("There is no text \"{}\"", key); });
    if (onClientStart) {
        onClientStart();
    }
}

void Run::StopClient()
{
    m_Offscreen.reset();
    m_Client.reset();
}

// ---- Time

void Run::Skip(Seconds time)
{
    m_Clock.Advance(std::chrono::round<Clock::Duration>(time));
    // The server is told only when the whole second changes: at 20ms a frame, once in 50 frames.
    // While it is down m_ServerTime stays behind, which lets StartServer catch up through
    // Skip(0s).
    if (m_Server.IsRunning() && std::exchange(m_ServerTime, UnixTime()) != UnixTime()) {
        Server(fmt::format("clock {}", m_ServerTime));
    }
}

void Run::Frame()
{
    StartClient();
    Skip(frameTime);
    Settle();
    m_Client->RunFrame();
    CheckLog();
    // A check must not call Guard or Unguard, as changing m_Guards would invalidate this loop's
    // iterators.
    for (const auto& [name, check] : m_Guards) {
        check();
    }
}

void Run::Guard(std::string name, std::function<void()> check)
{
    m_Guards.emplace_back(std::move(name), std::move(check));
}

void Run::Unguard(const std::string& name)
{
    if (std::erase_if(m_Guards, [&](const auto& guard) { return guard.first == name; }) == 0) {
        throw Error("nothing guards " + name);
    }
}

void Run::Advance(Seconds time)
{
    for (int frames = RoundToInt(time / frameTime); frames > 0; --frames) {
        Frame();
    }
}

bool Run::AdvanceUntil(const std::function<bool()>& condition, Seconds limit)
{
    StartClient();
    for (; !condition(); limit -= frameTime) {
        if (limit <= 0s) {
            return false;
        }
        Frame();
    }
    return true;
}

// Waits, in real time, until each side has read all that the other has sent. A frame then sees the same on every run.
void Run::Settle()
{
    constexpr auto kPatience = 60s;

    // Pictures too, so that a form opens in the same frame on every run.
    Background::WaitUntilIdle();
    // The exchange stands first so that the flag is cleared whatever the other tests say. Without
    // a command to the server, a busy network or anything newly sent, there is nothing to wait
    // for.
    if (!std::exchange(m_MayBeInFlight, false) && !Network::IsBusy() &&
        Network::Traffic().total.sent == m_SentWhenQuiet) {
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (Milliseconds wait = 0ms;; wait = 1ms) {
        if (!Network::WaitForProgress(wait) && IsQuiet()) {
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            throw Error("the network does not come to rest");
        }
    }
    m_SentWhenQuiet = Network::Traffic().total.sent;
}

bool Run::IsQuiet()
{
    if (Network::IsBusy()) {
        return false;
    }
    const Network::WebSocketTraffic client = Network::Traffic();
    const ServerProcess::Traffic server = m_Server.IsRunning() ? m_Server.GetTraffic() : ServerProcess::Traffic();
    if (server.errors > 0) {
        throw Error("a request has failed inside the server");
    }
    if (client.connectionsOpen == 0) {
        return true;
    }
    // Each side must have read what the other sent: with 5 sent by the client and 4 in at the
    // server, something is still under way.
    return server.open && server.in == client.latestConnection.sent && server.out == client.latestConnection.received;
}

// ---- The server

std::string Run::Server(const std::string& command)
{
    m_MayBeInFlight = true;
    return m_Server.Command(command);
}

void Run::StopServer(int signal)
{
    // What the client has sent is delivered before the server goes. The flag then makes the next
    // frame look again at the connection that the stop cuts.
    if (m_Client) {
        Settle();
    }
    m_MayBeInFlight = true;
    m_Server.Stop(signal);
}

void Run::StartServer()
{
    m_Server.Start();
    Skip(0s);
}

// ---- Reports

void Run::OnLog(Log::Level level, std::string_view message)
{
    if (m_Options.isVerbose) {
        fmt::print("    {}\n", message);
    }
    if (level != Log::Level::Error) {
        return;
    }
    bool wasAnnounced = false;
    for (Announcement& announcement : m_Announcements) {
        if (Contains(message, announcement.text)) {
            // The announcement stays in the list, so later errors with the same text pass too.
            announcement.isAwaited = false;
            wasAnnounced = true;
        }
    }
    if (!wasAnnounced) {
        m_Errors.emplace_back(message);
    }
}

void Run::AnnounceError(std::string text, bool isRequired)
{
    m_Announcements.push_back({std::move(text), isRequired});
}

void Run::CheckLog()
{
    if (!m_Errors.empty()) {
        // Emptying the list as it is reported keeps the same errors from being thrown again at the
        // next check.
        throw Error(fmt::format("in the log: {}", fmt::join(std::exchange(m_Errors, {}), "\n  and: ")));
    }
}

void Run::CheckAnnouncements() const
{
    for (const Announcement& announcement : m_Announcements) {
        if (announcement.isAwaited) {
            throw Error("the error \"" + announcement.text + "\" was never logged");
        }
    }
}

void Run::SaveScreenshot(const std::filesystem::path& file)
{
    Capture().SavePng(file);
}

Bitmap Run::Capture()
{
    if (!m_Offscreen) {
        m_Offscreen.emplace();
    }
    return m_Offscreen->Capture();
}

void GoOnInNewProcess(Run& run, std::vector<std::string> arguments, bool isAnew)
{
    run.StopServer(SIGTERM);
    if (isAnew) {
        for (const auto& entry : std::filesystem::directory_iterator(run.Options().folder)) {
            std::filesystem::remove_all(entry);
        }
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    // A successful execv drops unflushed output and runs no destructors, which is also why the
    // server is stopped explicitly above.
    std::fflush(stdout);
    execv("/proc/self/exe", argv.data());
    throw Error("cannot restart");
}

} // namespace Vantor::Scenario
