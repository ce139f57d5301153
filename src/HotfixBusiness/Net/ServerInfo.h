#pragma once

#include <string>

namespace Vantor {

// One game server of the server list.
struct ServerInfo {
    int cellId = 0; // the id that a login names
    int id = 0;
    std::string ip;
    std::string name;
    int port = 0;
    bool ssl = false;
};

} // namespace Vantor
