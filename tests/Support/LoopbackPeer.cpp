/*
 * Starts the peer through popen and reads the six port numbers from the first line it prints.
 * Requests come back through requests.log in the folder that both processes use. That folder is
 * declared before the process handle, so it exists when the command is built and is removed only
 * after pclose.
 */
#include "Support/LoopbackPeer.h"

#include <fstream>
#include <sstream>

namespace Vantor {
namespace {

// A null stream gives an empty line, so a failed popen ends in the caller's own error.
std::string ReadLine(FILE* output)
{
    std::string line;
    for (int letter; output && (letter = std::fgetc(output)) != EOF && letter != '\n';) {
        line += static_cast<char>(letter);
    }
    return line;
}

// The system's interpreter is the one that sees Debian's Python packages.
constexpr const char* kPeerCommand = "/usr/bin/python3 -B '" VANTOR_SOURCE_DIR "/tests/Support/loopback_peer.py' ";

} // namespace

LoopbackPeer::LoopbackPeer() : m_Process(popen((kPeerCommand + folder.Path().string()).c_str(), "re"), pclose)
{
    std::istringstream ports(ReadLine(m_Process.get()));
    if (!(ports >> httpPort >> httpsPort >> wsPort >> wssPort >> echoPort >> silentPort)) {
        throw Error("The loopback peer did not start");
    }
}

std::string LoopbackPeer::Url(const std::string& name) const
{
    return fmt::format("http://127.0.0.1:{}/{}", httpPort, name);
}

std::vector<std::string> LoopbackPeer::TakeRequests() const
{
    std::vector<std::string> names;
    std::ifstream log(folder.Path() / "requests.log");
    for (std::string name; std::getline(log, name);) {
        names.push_back(name);
    }
    // Emptying the log is what makes the next call give only newer names.
    folder.Write("requests.log", "");
    return names;
}

std::string RunCommand(const std::string& command)
{
    FILE* output = popen(command.c_str(), "re");
    const std::string line = ReadLine(output);
    if (!output || pclose(output) != 0) {
        throw Error("This command failed: " + command);
    }
    return line;
}

} // namespace Vantor
