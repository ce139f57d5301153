#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Task.h"
#include "Engine/Window/Offscreen.h"
#include "Support/ServerProcess.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vantor::Scenario {

struct RunOptions {
    std::filesystem::path folder; // for the data of both sides
    std::filesystem::path shots;  // empty for none
    uint64_t seed = 1;
    int64_t clock = 1'767'261'600; // Unix seconds: 2026-01-01 10:00
    std::string language = "English";
    std::pair<int, int> screen{540, 960};
    bool isVerbose = false;
    std::optional<int64_t> monkeyActions; // in place of those that the script gives each monkey
};

// The real client and the real server on one simulated clock, which waits for whatever is in flight between them.
class Run {
public:
    explicit Run(RunOptions options);
    ~Run();

    const RunOptions& Options() const { return m_Options; }
    int64_t UnixTime() const;

    // ---- The client

    // Lays JSON over the settings of every later start of the client in this folder.
    void AddSettings(std::string_view json);
    // What the device will say when the client starts.
    bool hasNetwork = true;
    // Harmless when it runs.
    void StartClient();
    // Called once the client has started, before its first frame.
    std::function<void()> onClientStart;
    bool IsClientRunning() const { return m_Client.has_value(); }
    // As closing the window does. A process starts its client only once.
    void StopClient();

    // ---- Time. These start the client, and throw at an error in the log that was not announced.

    void Frame();
    void Advance(Seconds time);
    // Runs frames until `condition` holds; false if it has not within `limit`.
    bool AdvanceUntil(const std::function<bool()>& condition, Seconds limit);
    // Moves the clock without a frame, as when the device sleeps or the game is closed.
    void Skip(Seconds time);

    Seconds frameTime = 20ms;

    // Checked after every frame from now on, until dropped; each throws when what it guards no longer holds.
    void Guard(std::string name, std::function<void()> check);
    void Unguard(const std::string& name);

    // ---- The server

    // Runs a control command (docs/SERVER_CONTROL.md) and gives its answer. What it pushes arrives in the next frame.
    std::string Server(const std::string& command);
    void StopServer(int signal);
    void StartServer();

    // ---- Reports

    // From now on errors that contain `text` are no failure. If `isRequired`, it is one when none comes.
    void AnnounceError(std::string text, bool isRequired);
    void CheckLog();
    void CheckAnnouncements() const;
    void SaveScreenshot(const std::filesystem::path& file);
    // The screen as it is drawn now.
    Bitmap Capture();

private:
    struct Announcement {
        std::string text;
        bool isAwaited;
    };

    void OnLog(Log::Level level, std::string_view message);
    void Settle();
    bool IsQuiet();

    RunOptions m_Options;
    ManualClock m_Clock;
    ServerProcess m_Server;
    int64_t m_ServerTime;
    bool m_MayBeInFlight = false;
    int64_t m_SentWhenQuiet = 0;
    std::vector<Announcement> m_Announcements;
    std::vector<std::string> m_Errors;
    std::vector<std::pair<std::string, std::function<void()>>> m_Guards;
    std::optional<Application> m_Client;
    std::optional<Offscreen> m_Offscreen;
};

// The game keeps state for the life of its process, so a new client needs a new process: this one, replaced by the
// same program with these arguments, the first of which names it. The server stops first, and after a restart "anew"
// the folder of both sides' data is emptied.
[[noreturn]] void GoOnInNewProcess(Run& run, std::vector<std::string> arguments, bool isAnew);

} // namespace Vantor::Scenario
