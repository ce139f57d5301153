#pragma once

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Vantor {

// A vantor-server in a child process, on free ports and under control (docs/SERVER_CONTROL.md). Failures throw.
class ServerProcess {
public:
    // The answer to the command "traffic".
    struct Traffic {
        int connections = 0;
        int open = 0;
        int in = 0;
        int out = 0;
        int refusals = 0;
        int errors = 0;
    };

    // Returns once the server listens. The program is the one beside this one.
    explicit ServerProcess(std::filesystem::path dataFolder, std::vector<std::string> moreArguments = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return m_Port; }
    int HttpPort() const { return m_HttpPort; }
    bool IsRunning() const { return m_Process != 0; }

    // Runs a control command and gives the value of its answer.
    std::string Command(const std::string& line);
    Traffic GetTraffic();

    // SIGTERM says farewell to the clients and SIGKILL does not. Tells whether the server ended with status 0.
    bool Stop(int signal = SIGTERM);

    // Starts it again on the same ports and data, with its clock where it stopped.
    void Start();

private:
    // Spawns the server on m_Port and m_HttpPort; false when it could not listen there.
    bool TryStart();
    std::string ReadLine();
    bool Reap(int signal);

    std::filesystem::path m_DataFolder;
    std::vector<std::string> m_MoreArguments;
    std::string m_TimeAtStop;
    int m_Port = 0;
    int m_HttpPort = 0;
    pid_t m_Process = 0;
    int m_Commands = -1;
    std::FILE* m_Answers = nullptr;
};

} // namespace Vantor
