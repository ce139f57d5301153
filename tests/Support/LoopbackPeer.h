#pragma once

#include "Support/EngineTest.h"

#include <cstdio>

namespace Vantor {

// Independent servers in a child process, each on a free port of 127.0.0.1.
//
// HTTP serves the files of `folder`, but only half of one that has a "<name>.cut" beside it. It answers a POST with
// its content type and body, and "/silence" not at all. The WebSocket echoes, but for the messages "text", "pieces",
// "close" and "vanish". The secure ports have a certificate for "localhost".
class LoopbackPeer {
public:
    LoopbackPeer();

    std::string Url(const std::string& name) const;
    std::filesystem::path Certificate() const { return folder.Path() / "certificate.pem"; }
    // The names asked for by HTTP since the last call.
    std::vector<std::string> TakeRequests() const;

    TempFolder folder;
    int httpPort = 0;
    int httpsPort = 0;
    int wsPort = 0;
    int wssPort = 0;
    int echoPort = 0;
    int silentPort = 0;

private:
    std::unique_ptr<FILE, int (*)(FILE*)> m_Process;
};

// Runs a shell command that must succeed, and gives the first line of its output.
std::string RunCommand(const std::string& command);

} // namespace Vantor
