/*
 * Reads the command line, draws what it names through a single Studio and saves the joined sheet
 * as a PNG. The pictures follow in the order templates, rigs, sprites, whatever the order of the
 * arguments. Errors in the arguments, the search or the drawing arrive as exceptions and end in
 * one message and exit code 1.
 */
#include "Preview/Studio.h"
#include "Preview/Subjects.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace Vantor;

int main(int argc, char** argv)
{
    // The keys must match the list that --language is checked against, since the lookup below
    // throws for any other.
    const std::map<std::string, std::string> languages{
        {"en", "English"}, {"zh", "ChineseSimplified"}, {"zh-tw", "ChineseTraditional"}};
    PreviewOptions options;
    std::vector<std::string> templates;
    std::vector<std::string> rigs;
    std::vector<std::string> sprites;
    std::string output = "preview.png";
    std::string language = "en";
    std::string background = "#7fb8d8";

    CLI::App app("Draws built content into a PNG file, without the game's logic. Names may hold * and ?.");
    // This applies to options added afterwards, so it stands before them; the help then shows
    // their default values.
    app.option_defaults()->always_capture_default();
    app.add_option("templates", templates, "Templates, by the end of their path");
    app.add_option("--rigs", rigs, "Rigs, by the end of their path");
    app.add_option("--sprites", sprites, "Collection or Collection/name");
    app.add_option("-o,--output", output, "The picture's file");
    app.add_option("--language", language, "Of the texts")->check(CLI::IsMember({"en", "zh", "zh-tw"}));
    app.add_option("--aspect", options.aspect, "The screen's shape, such as 9:20 or 3:4");
    app.add_option("--width", options.width, "The screen's, in pixels")->check(CLI::Range(64, 2048));
    // The range is checked for a given value, not for the default 0, which leaves the size to each
    // kind of subject.
    app.add_option("--tile", options.tile, "Pixels for each sprite or entity")->check(CLI::Range(64, 2048));
    app.add_option("--background", background, "#rrggbb");
    app.add_option("--cells", options.cells, "Sample cells in each list")->check(CLI::Range(0, 1000));
    app.add_option("--show", options.shown, "Nodes to activate, by the end of their path")->delimiter(',');
    app.add_option("--hide", options.hidden, "Nodes to deactivate")->delimiter(',');
    app.add_option("--pitch", options.pitch, "Degrees by which the camera looks down at an entity; 80 in battle");
    app.add_option("--clip", options.clip, "To play in a template; or the rigs' clips to show, a row each");
    // Given times replace the default single 0, and the range holds for each of them.
    app.add_option("--time", options.times, "Rising seconds, one picture each")
        ->delimiter(',')
        ->check(CLI::Range(0.0, 60.0));

    try {
        app.parse(argc, argv);
        const std::optional<Color> color = Color::Parse(background);
        if (!color) {
            throw InvalidArgumentError("--background is no colour");
        }
        Studio studio(*color, languages.at(language));
        if (!templates.empty()) {
            // Has to happen before the first template, whose behaviours are kept or dropped by the
            // classes registered then.
            LoadGameLibraries();
        }
        for (const std::string& pattern : templates) {
            ShootTemplates(studio, pattern, options);
        }
        for (const std::string& pattern : rigs) {
            ShootRigs(studio, pattern, options);
        }
        for (const std::string& pattern : sprites) {
            ShootSprites(studio, pattern, options);
        }
        // Without any picture this throws, so a call that names no subject writes no file.
        studio.Sheet().SavePng(output);
        return 0;
    } catch (const CLI::CallForHelp& help) {
        // Asking for help is an exception as well and would also fit the general handler, so it is
        // caught first and gets the library's own output and exit code.
        return app.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "vantor-preview: " << error.what() << '\n';
        return 1;
    }
}
