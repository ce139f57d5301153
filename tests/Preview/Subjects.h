#pragma once

#include <string>
#include <vector>

namespace Vantor {

class Studio;

// What the command line asks for.
struct PreviewOptions {
    std::string aspect = "9:16";
    int width = 750;
    int tile = 0; // the side of a picture of a sprite or of something in the world; 0: the usual
    int cells = 12;
    float pitch = 0;
    std::string clip;
    std::vector<float> times{0};
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
};

// The game's libraries bring widgets of their own. Those that are not built are done without.
void LoadGameLibraries();

// Each takes the pictures of all that fit a pattern, and throws if nothing does.
void ShootTemplates(Studio& studio, const std::string& pattern, const PreviewOptions& options);
void ShootRigs(Studio& studio, const std::string& pattern, const PreviewOptions& options);
void ShootSprites(Studio& studio, const std::string& pattern, const PreviewOptions& options);

} // namespace Vantor
