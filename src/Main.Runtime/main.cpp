/*
 * Turns the command line into launch options, sets up the application, launches the game and then
 * runs the window. An exception on the way, from the default data folder to the window's run, is
 * printed to stderr and makes the exit code 1.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Application.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Memory.h"
#include "Engine/Render/Texture.h"
#include "Engine/Window/Window.h"
#include "Main.Runtime/Launcher.h"

#include <CLI/CLI.hpp>

#include <random>

using namespace Vantor;

int main(int argc, char** argv)
{
    LaunchOptions options;
    CLI::App arguments("Vantor: an airship's endless battle.", "vantor");
    arguments.add_option("--data", options.dataFolder, "Folder for the player's data (default: the XDG data folder)")
        ->option_text("DIR");
    arguments.add_option("--settings", options.settingsFile, "JSON file that overrides shipped settings")
        ->option_text("FILE");
    arguments.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("vantor: {}\n", error.what()); });
    // Returns from main at once on a parse error, and also after printing the text for --help.
    CLI11_PARSE(arguments, argc, argv);

    Memory::AllocateLargeBlocksApart();
    try {
        if (options.dataFolder.empty()) {
            options.dataFolder = DeviceInfo::DefaultDataFolder();
        }
        // Declared before the application that is given it, so it is destroyed after it; the
        // window, made last, goes first.
        const SystemClock clock;
        Application application(clock, std::random_device()());
        // The client draws, so the pictures that the launcher loads decode on other threads while the window and
        // its drawing context are made.
        Texture::DecodeAhead();
        Launch(options);
        Window window("Vantor");
        Audio().OpenDevice();
        Device().urlOpened.Add(nullptr, DeviceInfo::ShowInBrowser);
        window.Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantor: {}\n", error.what());
        return 1;
    }
}
