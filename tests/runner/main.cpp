/*
 * Plays a script line by line and gives exit code 0 when it passes. The step "restart" leaves the
 * loop by an exception, and Play() then hands the rest of the script to a new process, with the
 * folder, the next step and the clock as command-line options. With --every-look this process
 * plays nothing itself but starts the same program once for each language and screen. The data
 * folder is removed after a pass and stays after a failure.
 */
#include "Engine/Storage/Files.h"
#include "runner/Targets.h"
#include "runner/Vocabulary.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

using namespace Vantor;
using namespace Vantor::Scenario;

namespace {

// Thrown by the step "restart".
struct Restart {
    // The two are never set together: after "kill" the step does not look for "anew".
    bool isKill;
    bool isAnew;
};

const Step kRestart("restart [KILL|ANEW]",
                    "Quits, or kills, the client. Both sides start again on their data when needed; after \"anew\" on "
                    "none, as a new script does: a new device and a new player.",
                    [](Run&, Words& words) {
                        const bool isKill = words.Take("kill");
                        // Thrown because the step cannot go on by itself: Play() holds the index
                        // and the arguments that the next process needs.
                        throw Restart{isKill, !isKill && words.Take("anew")};
                    });

std::filesystem::path MakeFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "vantor-scenario-XXXXXX";
    // mkdtemp() writes the name it chose over the X's, so afterwards `pattern` is the path of the
    // new folder.
    if (!mkdtemp(pattern.data())) {
        throw Error("cannot make a temporary folder");
    }
    return pattern;
}

void Finish(Run& run)
{
    // Stopped first, so that the checks also cover what is logged while the client closes.
    run.StopClient();
    run.CheckLog();
    run.CheckAnnouncements();
}

void Report(Run& run, const Line& line, const std::exception& error)
{
    fmt::print(stderr, "{}: {}\n  {}\n", line.place, line.text, error.what());
    if (run.IsClientRunning()) {
        // Without --shots the picture goes to the run's own folder, which is kept when a script
        // fails.
        const auto file = (run.Options().shots.empty() ? run.Options().folder : run.Options().shots) / "failure.png";
        Guarded([&] {
            fmt::print(stderr, "  open forms: {}\n", OpenForms());
            run.SaveScreenshot(file);
            fmt::print(stderr, "  screenshot: {}\n", file.string());
        });
    }
}

bool Play(const std::vector<Line>& lines, size_t first, const RunOptions& options,
          const std::vector<std::string>& arguments)
{
    Run run(options);
    // Declared outside the try blocks, since both handlers need to know which step was reached.
    size_t index = first;
    try {
        // Two levels, because closing the client for a restart can fail too: what the inner
        // handler throws is caught by the outer one and reported at the line of the restart.
        try {
            for (; index < lines.size(); ++index) {
                if (options.isVerbose) {
                    // The game time before each step, in minutes and seconds since the script began.
                    const int64_t seconds = run.UnixTime() - RunOptions().clock;
                    // Counted from the default clock and not from options.clock, which a restart
                    // moves on. 125 seconds print as "[  2:05]".
                    fmt::print("[{:3}:{:02}] {}\n", seconds / 60, seconds % 60, lines[index].text);
                }
                if (const Line& line = lines[index]; !line.until.empty()) {
                    // If the condition holds, the next `rest` lines are skipped: at index 10 with
                    // a rest of 4 this gives 14, and the loop goes on at 15.
                    index += Test(run, Words(line.until)).holds ? line.rest : 0;
                    continue;
                }
                Perform(run, Words(lines[index].text));
                // Checked after each step, so that a bad entry is reported at the step that caused
                // it.
                run.CheckLog();
            }
            Finish(run);
        } catch (const Restart& restart) {
            // A killed client gets no orderly stop and no check of its log here; the announcements
            // are checked either way.
            restart.isKill ? run.CheckAnnouncements() : Finish(run);
            std::vector<std::string> next = arguments;
            // Goes on after the restart step, one second later. A second restart appends these
            // options again, which works because the last value of an option counts.
            next.insert(next.end(), {"--folder", run.Options().folder, "--first-step", std::to_string(index + 1),
                                     "--clock", std::to_string(run.UnixTime() + 1)});
            GoOnInNewProcess(run, std::move(next), restart.isAnew);
        }
    } catch (const std::exception& error) {
        // When Finish() fails the index is past the last line, so a made-up line stands for the
        // end of the script.
        Report(run, index < lines.size() ? lines[index] : Line{"the end", "quit"}, error);
        return false;
    }
    return true;
}

// The languages of the texts, and the shapes of screen that every form must fit: 9:16, 9:20 and 3:4.
constexpr std::array kLanguages{"English", "ChineseSimplified", "ChineseTraditional"};
constexpr std::array kScreens{"540x960", "540x1200", "720x960"};
constexpr size_t kLooksAtOnce = 3;

// Plays the script once in each language on each screen, each in a process of its own, with the screenshots of each in
// a folder of its own. True if all of them pass.
bool PlayInEveryLook(const std::vector<std::string>& arguments, const std::filesystem::path& shots)
{
    std::map<pid_t, std::string> running;
    bool passes = true;
    const auto awaitOne = [&] {
        int status = 0;
        const pid_t child = wait(&status);
        // A child ended by a signal has no exit code and counts as a failure too.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            fmt::print(stderr, "vantor-scenario: it fails in {}\n", running[child]);
            passes = false;
        }
        running.erase(child);
    };
    // Brings out what is buffered before the children write to the same output.
    std::fflush(stdout);
    for (const char* language : kLanguages) {
        for (const char* screen : kScreens) {
            const std::string look = fmt::format("{}-{}", language, screen);
            std::vector<std::string> lookArguments = arguments;
            // Put after the caller's own arguments, so that these override a --language or
            // --screen given there.
            lookArguments.insert(lookArguments.end(), {"--language", language, "--screen", screen});
            if (!shots.empty()) {
                lookArguments.insert(lookArguments.end(), {"--shots", shots / look});
            }
            // With three running, waits until one of them, whichever it is, has ended before
            // starting the next.
            if (running.size() == kLooksAtOnce) {
                awaitOne();
            }
            const pid_t child = fork();
            if (child < 0) {
                throw Error("cannot start a process");
            }
            if (child == 0) {
                std::vector<char*> argv;
                for (std::string& argument : lookArguments) {
                    argv.push_back(argument.data());
                }
                // execv() finds the end of the arguments by this null. The pointers lead into the
                // child's own copy of `lookArguments`.
                argv.push_back(nullptr);
                execv("/proc/self/exe", argv.data());
                // Reached only if execv() fails. Leaves at once, without the parent's cleanup, and
                // the code makes awaitOne() count a failure.
                _exit(127);
            }
            running[child] = look;
        }
    }
    while (!running.empty()) {
        awaitOne();
    }
    return passes;
}

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path file;
    RunOptions options;
    size_t first = 0;
    bool isEveryLook = false;

    CLI::App app("Plays a script on the real client against the real server.", "vantor-scenario");
    // Must precede the options, which take over these defaults as they are added. Restarts and
    // looks rely on it when they append an option that is already there.
    app.option_defaults()->take_last();
    app.add_option("FILE", file, "The script: one step a line, and # for comments")->required();
    app.add_option("--seed", options.seed, "Seeds both sides")->option_text("N");
    app.add_option("--shots", options.shots, "Saves the screenshots there")->option_text("DIR");
    app.add_option("--language", options.language)
        ->check(CLI::IsMember(std::vector<std::string>(kLanguages.begin(), kLanguages.end())));
    app.add_option("--screen", options.screen, "In pixels (540x960)")->delimiter('x')->option_text("WxH");
    app.add_flag("-v,--verbose", options.isVerbose, "Prints the steps and the log");
    app.add_option("--monkey", options.monkeyActions, "The actions of each monkey step, in place of the script's")
        ->option_text("N");
    app.add_flag("--every-look", isEveryLook,
                 "Plays it in each language on each screen, three at a time, with the screenshots in DIR/LANGUAGE-WxH");
    // How a script goes on after "restart".
    app.add_option("--folder", options.folder)->group("");
    app.add_option("--first-step", first)->group("");
    app.add_option("--clock", options.clock)->group("");
    app.footer(DescribeVocabulary() + "\n" + std::string(kTargetHelp));
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("vantor-scenario: {}\n", error.what()); });
    CLI11_PARSE(app, argc, argv);

    if (isEveryLook) {
        std::vector<std::string> arguments;
        // Without the flag each child plays a single look; with it, each would start children
        // again.
        std::ranges::remove_copy(std::vector<std::string>(argv, argv + argc), std::back_inserter(arguments),
                                 "--every-look");
        try {
            return PlayInEveryLook(arguments, options.shots) ? 0 : 1;
        } catch (const std::exception& error) {
            fmt::print(stderr, "vantor-scenario: {}\n", error.what());
            return 1;
        }
    }

    try {
        const std::vector<Line> lines = ReadScript(file);
        // After a restart the folder comes from the command line, and the data in it are used
        // further.
        if (options.folder.empty()) {
            options.folder = MakeFolder();
        }
        if (!Play(lines, first, options, {argv, argv + argc})) {
            return 1;
        }
        std::filesystem::remove_all(options.folder);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantor-scenario: {}\n", error.what());
        return 1;
    }
}
