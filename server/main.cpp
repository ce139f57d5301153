/*
 * Reads the command line, builds the server's objects and runs the sockets until they stop. The
 * defaults in Options double as the values that the help shows. With --control the clock, the seed
 * and the time zone are fixed, so that a run can be repeated; without it they come from the
 * machine. Any failure on the way, from a wrong option to a store that will not open, is an
 * exception that main turns into a message and exit status 1.
 */
#include <csignal>
#include <ctime>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "server/Control/Control.h"

namespace Vantor::Server {
namespace {

namespace fs = std::filesystem;

constexpr int kHoursPerDay = 24;

// The programs lie in bin/, beside the built content and the update files.
fs::path BesidePrograms(const char* name)
{
    // Starts from the executable and not from the working directory: /opt/v/bin/vantor-server with
    // "content" gives /opt/v/content.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / name;
}

fs::path DefaultDataFolder()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. The slash binds tighter than the conditional, so
    // ".local/share" is added to the home folder only.
    return (data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local/share") / "vantor-server";
}

// The client knows only zones ahead of UTC. One behind it has its midnight together with the one a day ahead.
int LocalZone()
{
    const std::time_t now = std::time(nullptr);
    // UTC-5 gives (-5 + 24) % 24 = 19, and UTC+5:30 gives 5, as the minutes are dropped.
    return static_cast<int>(std::localtime(&now)->tm_gmtoff / kSecondsPerHour + kHoursPerDay) % kHoursPerDay;
}

struct Options {
    int port = 18700;
    int httpPort = 18701;
    fs::path data = DefaultDataFolder();
    fs::path tables = BesidePrograms("content");
    fs::path files = BesidePrograms("updates");
    bool gameMaster = false;
    bool control = false;
    int64_t clock = 1'767'261'600; // 1 January 2026, 10:00 UTC
    uint64_t seed = 1;
};

void Declare(CLI::App& app, Options& options)
{
    const CLI::Range ports(0, 65535);
    app.add_option("--port", options.port, "WebSocket port; 0 takes a free one")->check(ports)->capture_default_str();
    app.add_option("--http-port", options.httpPort, "HTTP port; 0 takes a free one")
        ->check(ports)
        ->capture_default_str();
    app.add_option("--data", options.data, "Folder of the saved players")->capture_default_str();
    app.add_option("--tables", options.tables, "Built content to read the tables from")->capture_default_str();
    app.add_option("--files", options.files, "Folder of update files to serve over HTTP")->capture_default_str();
    app.add_flag("--gm", options.gameMaster, "Accept game-master commands");
    auto* control = app.add_flag("--control", options.control,
                                 "Stop the clock and take commands from the standard input (docs/SERVER_CONTROL.md)");
    // Giving --clock or --seed without --control is an error, since neither would have an effect.
    app.add_option("--clock", options.clock, "The stopped clock's time, in Unix seconds")
        ->needs(control)
        ->check(CLI::Range(uint32_t{1}, UINT32_MAX))
        ->capture_default_str();
    app.add_option("--seed", options.seed, "Seed of all chance")->needs(control)->capture_default_str();
}

void Serve(Options options)
{
    const auto tables = cfg::Tables::FromFolder(options.tables);
    World world{.tables = *tables,
                .dice = Dice(options.control ? options.seed : std::random_device()()),
                .zone = options.control ? 0 : LocalZone(),
                .allowsGameMaster = options.gameMaster};
    // SQLite creates a missing file but not the folders above it, so this comes before the store.
    fs::create_directories(options.data);
    Store store(options.data / "players.sqlite");
    // The function refers to `options` and reads its clock anew at each call, so a change to that
    // value counts at once. `options` lives until Run returns.
    GameServer game(world, store, [&] { return options.control ? options.clock : std::time(nullptr); });
    HttpSite site(options.files);
    Sockets sockets(game, site, options.port, options.httpPort);
    Control control(options.clock, world, game, site, sockets);
    if (options.control) {
        sockets.ServeCommands([&](const std::string& line) { return control.Answer(line); });
    }
    // Printed once the sockets exist, because port 0 lets the system choose and only they know the
    // result. std::endl flushes, so a program that reads this through a pipe gets the line
    // immediately.
    std::cout << fmt::format("ready port={} http-port={}", sockets.GamePort(), sockets.HttpPort()) << std::endl;
    sockets.Run();
}

} // namespace

} // namespace Vantor::Server

int main(int argc, char** argv)
{
    using namespace Vantor::Server;
    // Otherwise a write to a connection that the other side has closed would end the process; now
    // the write just fails.
    std::signal(SIGPIPE, SIG_IGN);
    CLI::App app("Vantor's local server, for playing and testing on one machine.", "vantor-server");
    try {
        // Built inside the try because the default paths read a symbolic link, which can throw.
        Options options;
        Declare(app, options);
        app.parse(argc, argv);
        Serve(options);
        return 0;
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too. It derives from std::exception, so this
        // handler must come first, or help would be reported as an error with status 1.
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantor-server: {}\n", error.what());
        return 1;
    }
}
