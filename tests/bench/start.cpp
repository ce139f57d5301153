// How long the release client takes from its process's start to a drawn login form, against a process that only opens
// a window and draws one frame; and how much more memory the client holds at its peak in battle than that process.
// Both are real processes, the client against a local release server. Times are taken on the offscreen video driver;
// memory in real windows under Xvfb, where the client logs in and goes to battle by real clicks.

#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Window/Window.h"
#include "Support/ServerProcess.h"
#include "bench/Measure.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Vantor;
using Bench::Median;
using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

constexpr int kRuns = 5;
constexpr auto kPatience = 60s;
constexpr auto kBattleTime = 30s;
constexpr char kFloorDrawn[] = "drawn";
constexpr char kLoginShown[] = "The login form is shown";
// Where the login button and the main screen's battle button are, in fractions of the window.
constexpr std::pair kLoginButton{0.5, 0.873};
constexpr std::pair kBattleButton{0.898, 0.948};
// Requests that the home sends as it opens, and the battle at its first kill.
constexpr int kHomeEnter = 11502;
constexpr int kMonsterKilled = 10803;

using Environment = std::map<std::string, std::string>;

std::filesystem::path Beside(const std::string& name)
{
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

// A program in a child process, one of whose streams is read line by line.
class Child {
public:
    Child(std::vector<std::string> arguments, const Environment& environment, int stream = STDERR_FILENO)
    {
        int lines[2];
        if (pipe2(lines, O_CLOEXEC) != 0) {
            throw std::system_error(errno, std::generic_category(), "no pipe");
        }
        std::vector<std::string> variables;
        for (char** variable = environ; *variable; ++variable) {
            const std::string text = *variable;
            if (!environment.contains(text.substr(0, text.find('=')))) {
                variables.push_back(text);
            }
        }
        for (const auto& [name, value] : environment) {
            variables.push_back(name + "=" + value);
        }
        const auto pointers = [](std::vector<std::string>& texts) {
            std::vector<char*> result;
            for (std::string& text : texts) {
                result.push_back(text.data());
            }
            result.push_back(nullptr);
            return result;
        };
        std::vector<char*> argv = pointers(arguments), envp = pointers(variables);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, lines[1], stream);
        m_Start = Steady::now();
        const int error = posix_spawn(&m_Process, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(lines[1]);
        m_Lines = lines[0];
        if (error != 0) {
            m_Process = 0;
            close(m_Lines);
            throw std::system_error(error, std::generic_category(), arguments[0]);
        }
    }

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    ~Child()
    {
        if (m_Process) {
            End(SIGKILL);
        }
        close(m_Lines);
    }

    pid_t Process() const { return m_Process; }

    // The next line, which must come within the patience.
    std::string ReadLine()
    {
        std::optional<std::string> line = ReadLine(Steady::now() + kPatience);
        if (!line) {
            throw std::runtime_error("a program said nothing for a minute");
        }
        return *line;
    }

    // Milliseconds from the start to the arrival of the first line that contains `text`.
    double Await(std::string_view text)
    {
        while (ReadLine().find(text) == std::string::npos) {
        }
        return std::chrono::duration<double, std::milli>(m_Arrival - m_Start).count();
    }

    // Whether a line that contains `text` comes within that time.
    bool AwaitWithin(std::string_view text, std::chrono::milliseconds time)
    {
        const auto deadline = Steady::now() + time;
        for (std::optional<std::string> line; (line = ReadLine(deadline));) {
            if (line->find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Ends it and gives its peak memory in MiB.
    double End(int signal)
    {
        kill(m_Process, signal);
        rusage usage{};
        int status = 0;
        wait4(std::exchange(m_Process, 0), &status, 0, &usage);
        return static_cast<double>(usage.ru_maxrss) / 1024;
    }

    // Its peak memory so far, in MiB.
    double Peak() const
    {
        std::ifstream status(fmt::format("/proc/{}/status", m_Process));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:")) {
                return std::stod(line.substr(6)) / 1024;
            }
        }
        throw std::runtime_error("no peak memory");
    }

private:
    std::optional<std::string> ReadLine(Steady::time_point deadline)
    {
        size_t end;
        while ((end = m_Pending.find('\n')) == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now());
            pollfd wait{m_Lines, POLLIN, 0};
            if (left <= 0ms || poll(&wait, 1, static_cast<int>(left.count())) <= 0) {
                return std::nullopt;
            }
            char buffer[4096];
            const ssize_t count = read(m_Lines, buffer, sizeof buffer);
            if (count <= 0) {
                throw std::runtime_error("a program ended early");
            }
            m_Arrival = Steady::now();
            m_Pending.append(buffer, static_cast<size_t>(count));
        }
        std::string line = m_Pending.substr(0, end);
        m_Pending.erase(0, end + 1);
        return line;
    }

    pid_t m_Process = 0;
    int m_Lines = -1;
    std::string m_Pending;
    Steady::time_point m_Start;
    Steady::time_point m_Arrival;
};

// A local server of its own, and settings that point a client at it.
class Site {
public:
    explicit Site(const std::filesystem::path& folder) : m_Folder(folder), m_Server(folder / "server")
    {
        const std::string url = fmt::format("http://127.0.0.1:{}", m_Server.HttpPort());
        std::ofstream(folder / "settings.json")
            << fmt::format(R"({{"FrameworkGlobalSettings": {{"InnerServerUrl": "{}/ServerList.json", )"
                           R"("ResourcesArea": {{"InnerResourceSourceUrl": "{}"}}}}}})",
                           url, url);
    }

    ServerProcess& Server() { return m_Server; }

    Child StartClient(const std::string& name, Environment environment) const
    {
        environment["SDL_AUDIODRIVER"] = "dummy";
        return Child({Beside("vantor"), "--data", m_Folder / name, "--settings", m_Folder / "settings.json"},
                     environment);
    }

    // Waits until the server has had a request of this id.
    void AwaitRequest(int id)
    {
        const auto deadline = Steady::now() + kPatience;
        while (std::stoi(m_Server.Command(fmt::format("requests {}", id))) == 0) {
            if (Steady::now() > deadline) {
                throw std::runtime_error(fmt::format("no request {} came", id));
            }
            std::this_thread::sleep_for(100ms);
        }
    }

private:
    std::filesystem::path m_Folder;
    ServerProcess m_Server;
};

Child StartFloor(const Environment& environment)
{
    return Child({std::filesystem::read_symlink("/proc/self/exe"), "--floor"}, environment, STDOUT_FILENO);
}

// An X server of its own on a free display, for as long as this lives.
class Display {
public:
    Display()
        : m_Server({"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0", "1080x1920x24", "-nolisten", "tcp"}, {},
                   STDOUT_FILENO),
          m_Name(":" + m_Server.ReadLine())
    {}

    ~Display() { m_Server.End(SIGTERM); }

    const std::string& Name() const { return m_Name; }

    // Clicks the window of that process at a place given in fractions of its size.
    void Click(pid_t process, std::pair<double, double> place) const
    {
        const std::string window = Tool(fmt::format("search --sync --onlyvisible --pid {}", process));
        const std::string geometry = Tool("getwindowgeometry --shell " + window);
        int width = 0, height = 0;
        std::sscanf(geometry.substr(geometry.find("WIDTH=")).c_str(), "WIDTH=%d\nHEIGHT=%d", &width, &height);
        Tool(fmt::format("mousemove --window {} {} {} click 1", window, std::lround(place.first * width),
                         std::lround(place.second * height)));
    }

private:
    std::string Tool(const std::string& arguments) const
    {
        const std::string command = fmt::format("DISPLAY={} xdotool {}", m_Name, arguments);
        std::FILE* pipe = popen(command.c_str(), "r");
        std::string said;
        for (int character; (character = std::fgetc(pipe)) != EOF;) {
            said += static_cast<char>(character);
        }
        if (pclose(pipe) != 0) {
            throw std::runtime_error("xdotool " + arguments + " failed");
        }
        while (!said.empty() && said.back() == '\n') {
            said.pop_back();
        }
        return said;
    }

    Child m_Server;
    std::string m_Name;
};

void Measure(const std::filesystem::path& folder)
{
    const Environment offscreen{{"SDL_VIDEODRIVER", "offscreen"}};
    Site site(folder);
    std::vector<double> floors, logins;
    for (int run = 0; run < kRuns; ++run) {
        Child floor = StartFloor(offscreen);
        floors.push_back(floor.Await(kFloorDrawn));
        floor.End(SIGKILL);
        // Each run is a first start on its device, as a new player's is.
        Child client = site.StartClient(fmt::format("device-{}", run), offscreen);
        logins.push_back(client.Await(kLoginShown));
        client.End(SIGTERM);
    }

    const Display display;
    const Environment windowed{{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", display.Name()}};
    Child floor = StartFloor(windowed);
    floor.Await(kFloorDrawn);
    const double floorPeak = floor.End(SIGKILL);

    // A player who has finished every guide, and goes from the home to battle.
    site.Server().Command("skip-tutorial");
    Child client = site.StartClient("player", windowed);
    client.Await(kLoginShown);
    // The button takes clicks once the form has come in.
    for (int click = 0; !client.AwaitWithin("OnStartGameDot", 1s); ++click) {
        if (click == 10) {
            throw std::runtime_error("the login button takes no click");
        }
        display.Click(client.Process(), kLoginButton);
    }
    site.AwaitRequest(kHomeEnter);
    client.Await("time_offset");
    std::this_thread::sleep_for(3s);
    // The peak is counted from here.
    std::ofstream(fmt::format("/proc/{}/clear_refs", client.Process())) << "5";
    display.Click(client.Process(), kBattleButton);
    site.AwaitRequest(kMonsterKilled);
    std::this_thread::sleep_for(kBattleTime);
    const double battlePeak = client.Peak();
    client.End(SIGTERM);

    fmt::print("{{\"name\": \"start\", \"login_ms\": {:.0f}, \"floor_ms\": {:.0f}, \"ratio\": {:.2f}, "
               "\"rss_over_floor_mib\": {:.1f}, \"battle_rss_mib\": {:.1f}, \"floor_rss_mib\": {:.1f}}}\n",
               Median(logins), Median(floors), Median(logins) / Median(floors), battlePeak - floorPeak, battlePeak,
               floorPeak);
}

// The floor: a window with a drawing context, one frame drawn and shown, and nothing else.
int DrawOneFrame()
{
    const SystemClock clock;
    Application application(clock, 1);
    Window window("floor");
    window.RunFrame();
    fmt::print("{}\n", kFloorDrawn);
    std::fflush(stdout);
    pause();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string_view(argv[1]) == "--floor") {
        return DrawOneFrame();
    }
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("vantor-bench-start-{}", getpid());
    std::filesystem::create_directories(folder);
    int status = 0;
    try {
        Measure(folder);
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench-start: {}\n", error.what());
        status = 1;
    }
    std::filesystem::remove_all(folder);
    return status;
}
