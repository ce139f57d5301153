#pragma once

#include "Engine/Core/Error.h"

#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <vector>

namespace Vantor {

// Runs a program and gives its standard output. Throws when it fails.
inline std::string RunProgram(const std::vector<std::string>& words)
{
    const std::string command = fmt::format("'{}'", fmt::join(words, "' '"));
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (int byte; pipe && (byte = std::fgetc(pipe)) != EOF;) {
        output += static_cast<char>(byte);
    }
    if (!pipe || pclose(pipe) != 0) {
        throw Error(command + " has failed");
    }
    return output;
}

// Runs the tool that publishes updates.
inline std::string PackUpdate(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), {"/usr/bin/python3", VANTOR_SOURCE_DIR "/tools/pack_update.py"});
    return RunProgram(arguments);
}

} // namespace Vantor
