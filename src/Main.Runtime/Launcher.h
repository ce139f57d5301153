#pragma once

#include <filesystem>

namespace Vantor {

struct LaunchOptions {
    // Where the player's data and the downloads are kept.
    std::filesystem::path dataFolder;
    // JSON that is laid over the shipped settings; none if empty.
    std::filesystem::path settingsFile;
};

// Builds the launch scene in the running application and enters the first procedure; frames do the rest.
// Throws, with one line for the user, at a data folder or settings that cannot be used.
void Launch(const LaunchOptions& options);

} // namespace Vantor
