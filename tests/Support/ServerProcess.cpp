/*
 * Runs a server program as a child, talks to it line by line and ends it by a signal. Start
 * settles the ports and repeats TryStart until one attempt reports ready; TryStart opens a socket
 * for commands and a pipe for answers, and Reap closes both and collects the child. Command sends
 * one line and waits for one line back, so two calls must not overlap. A process id of 0 means
 * that nothing runs. Stop keeps the server's time, and the next Start hands it back.
 */
#include "Support/ServerProcess.h"

#include <chrono>
#include <fstream>
#include <random>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Vantor {
namespace {

// Takes over both descriptors and closes them even when the spawn fails. If the parent kept the
// writing end of the answers, a read would never meet the end of file after the server's death.
// The arguments are a copy because argv needs writable strings.
pid_t Spawn(std::vector<std::string> arguments, int input, int output)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 lose the close-on-exec flag, so the server keeps them while the
    // originals close.
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t process = 0;
    const int error = posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input);
    close(output);
    // posix_spawn returns its error number, so errno is not consulted.
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), arguments[0]);
    }
    return process;
}

// The kernel hands out ports from this range to outgoing connections, and any of them may take a port that a
// stopped server is about to listen on again; so the servers listen on ports below it.
int FirstPortOfConnections()
{
    // Stands when the file cannot be opened; ports are then drawn from 1024 to 32767.
    int first = 32768;
    std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> first;
    return first;
}

constexpr int kTries = 50;
constexpr auto kPauseBetweenTries = std::chrono::milliseconds(100);

} // namespace

ServerProcess::ServerProcess(std::filesystem::path dataFolder, std::vector<std::string> moreArguments)
    : m_DataFolder(std::move(dataFolder)), m_MoreArguments(std::move(moreArguments))
{
    Start();
}

ServerProcess::~ServerProcess()
{
    // The check matters: kill with process 0 would signal the whole process group of the test.
    if (IsRunning()) {
        Reap(SIGKILL);
    }
}

void ServerProcess::Start()
{
    if (IsRunning()) {
        throw std::logic_error("the server is running");
    }
    // A first start draws free ports; a start again keeps the ports, which another process may hold for a moment.
    const bool drawsPorts = m_Port == 0;
    std::minstd_rand draw(std::random_device{}());
    std::uniform_int_distribution<int> port(1024, FirstPortOfConnections() - 1);
    for (int tries = 1;; ++tries) {
        if (drawsPorts) {
            m_Port = port(draw);
            m_HttpPort = port(draw);
        }
        if (TryStart()) {
            break;
        }
        // Kept ports get 50 tries with 49 pauses of 100 ms between them, so about 5 seconds at
        // least before giving up.
        if (tries == kTries) {
            throw std::runtime_error("the server did not start");
        }
        if (!drawsPorts) {
            std::this_thread::sleep_for(kPauseBetweenTries);
        }
    }
    // Empty until the first Stop, so a first start leaves the server's clock alone.
    if (!m_TimeAtStop.empty()) {
        Command("clock " + m_TimeAtStop);
    }
}

bool ServerProcess::TryStart()
{
    // Commands go through a socket, so that writing to a dead server is an error and not a SIGPIPE.
    int commands[2], answers[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, commands) != 0 || pipe2(answers, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "no pipe to the server");
    }
    m_Commands = commands[1];
    m_Answers = fdopen(answers[0], "r");

    std::vector<std::string> arguments = {
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("vantor-server"), "--control",
        "--data=" + m_DataFolder.string(), "--port=" + std::to_string(m_Port),
        "--http-port=" + std::to_string(m_HttpPort)};
    arguments.insert(arguments.end(), m_MoreArguments.begin(), m_MoreArguments.end());
    m_Process = Spawn(arguments, commands[0], answers[1]);
    int port = 0, httpPort = 0;
    // A server that exits early closes its output, ReadLine gives an empty line and the match
    // fails. The child is not yet collected then, so its id is still valid for Reap.
    if (std::sscanf(ReadLine().c_str(), "ready port=%d http-port=%d", &port, &httpPort) != 2 || port != m_Port ||
        httpPort != m_HttpPort) {
        Reap(SIGKILL);
        return false;
    }
    return true;
}

bool ServerProcess::Stop(int signal)
{
    // The time must be asked for before the signal. The command also throws when nothing runs,
    // which keeps Reap from signalling process 0.
    m_TimeAtStop = Command("now");
    return Reap(signal);
}

std::string ServerProcess::Command(const std::string& line)
{
    const std::string text = line + '\n';
    const bool wasSent = IsRunning() && send(m_Commands, text.data(), text.size(), MSG_NOSIGNAL) == std::ssize(text);
    const std::string answer = wasSent ? ReadLine() : "";
    if (!answer.starts_with("ok")) {
        throw std::runtime_error("server command \"" + line + "\": " + (answer.empty() ? "no server" : answer));
    }
    // The shorter length covers an answer without a value: "ok 12" gives "12", and a bare "ok"
    // gives an empty string.
    return answer.substr(std::min(answer.size(), std::string_view("ok ").size()));
}

ServerProcess::Traffic ServerProcess::GetTraffic()
{
    Traffic traffic;
    std::sscanf(Command("traffic").c_str(), "connections=%d open=%d in=%d out=%d refusals=%d errors=%d",
                &traffic.connections, &traffic.open, &traffic.in, &traffic.out, &traffic.refusals, &traffic.errors);
    return traffic;
}

std::string ServerProcess::ReadLine()
{
    std::string line;
    for (int character; (character = std::fgetc(m_Answers)) != EOF && character != '\n';) {
        line += static_cast<char>(character);
    }
    return line;
}

bool ServerProcess::Reap(int signal)
{
    int status = 0;
    kill(m_Process, signal);
    // Clearing the id here makes IsRunning false at once. A death by SIGKILL is no normal exit, so
    // the result is then false.
    waitpid(std::exchange(m_Process, 0), &status, 0);
    close(m_Commands);
    std::fclose(m_Answers);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace Vantor
