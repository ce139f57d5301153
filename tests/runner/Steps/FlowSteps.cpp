// Time, checks, the client's life and the server.

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/ServiceSdks.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Strings.h"
#include "Main.Runtime/GameEntryMain.h"
#include "runner/Vocabulary.h"

#include <csignal>

namespace Vantor::Scenario {
namespace {

// Drives a scenario from outside the game: it plays or skips time, tests conditions, changes the
// client's surroundings and controls the server process. A step that takes a condition hands on
// its unread words, and Test turns them into a Verdict with what was seen. Checks made within a
// step fail through Require, while guards and tallies are registered with the run under the
// condition's text and are tested again after later frames. The conditions at the end compare a
// value from the client, the clock or the server with the rest of their words.
constexpr Seconds kDefaultPatience = 30s;

// Takes all that is left of a step as one condition.
Words TakeCondition(Words& words)
{
    // Leaves the step's own words empty, so the condition owns everything that was unread.
    return std::exchange(words, Words(""));
}

void Require(const Verdict& verdict)
{
    if (!verdict.holds) {
        throw Error("it does not hold; seen: " + verdict.seen);
    }
}

const Step kAdvance("advance TIME", "Plays on: 200ms, 30s, 10m or 2h.",
                    [](Run& run, Words& words) { run.Advance(words.Duration()); });

const Step kSkip("skip TIME", "Moves the clock without frames: the device sleeps, or the game is closed.",
                 [](Run& run, Words& words) { run.Skip(words.Duration()); });

const Step kFrame("frame TIME", "The length of a frame from here on (20ms).",
                  [](Run& run, Words& words) { run.frameTime = words.Duration(); });

// Plays no frame first, so it sees the state exactly as the step before left it.
const Step kExpect("expect CONDITION", "Fails unless it holds now.",
                   [](Run& run, Words& words) { Require(Test(run, TakeCondition(words))); });

const Step kWait("wait CONDITION [within TIME]", "Plays until it holds (30s).", [](Run& run, Words& words) {
    // The suffix has to come off before the rest is taken as the condition: "logged in within 10s"
    // becomes a limit of 10s and the condition "logged in".
    std::optional<Words> limit = words.TakeSuffix("within");
    const Words condition = TakeCondition(words);
    Verdict verdict;
    // Each test overwrites the verdict, so when the time runs out Require reports what was seen
    // last. The condition is const, so each test reads it from its first word.
    run.AdvanceUntil([&] { return (verdict = Test(run, condition)).holds; },
                     limit ? limit->Duration() : kDefaultPatience);
    Require(verdict);
});

const Step kKeep("keep TIME CONDITION", "Plays on, and fails as soon as it does not hold.", [](Run& run, Words& words) {
    const Seconds time = words.Duration();
    const Words condition = TakeCondition(words);
    Verdict verdict;
    // The test is inverted: playing stops early at the first verdict that does not hold, and
    // Require then throws it. If the time runs out instead, the last verdict held and the step
    // passes.
    run.AdvanceUntil([&] { return !(verdict = Test(run, condition)).holds; }, time);
    Require(verdict);
});

const Step kGuard("guard CONDITION", "From here on, fails at the first frame after which it does not hold.",
                  [](Run& run, Words& words) {
                      const std::string text = words.Rest();
                      // The text is copied into the lambda because the step's words are gone when
                      // the guard runs, and new Words are built from it for each test. The run is
                      // held by reference and must outlive the guard.
                      run.Guard(text, [&run, text] {
                          if (const Verdict verdict = Test(run, Words(text)); !verdict.holds) {
                              throw Error("\"" + text + "\" no longer holds; seen: " + verdict.seen);
                          }
                      });
                  });

const Step kTally("tally CONDITION",
                  "From here on, prints each frame after which it does not hold, with what was seen, and their count.",
                  [](Run& run, Words& words) {
                      const std::string text = words.Rest();
                      // The count lives inside the mutable lambda, so it carries on from frame to
                      // frame and starts at 0 for each tally step. A failed test is printed
                      // instead of thrown, so the run goes on. Being an ordinary guard, it is
                      // ended by "unguard" with the same text.
                      run.Guard(text, [&run, text, count = 0]() mutable {
                          if (const Verdict verdict = Test(run, Words(text)); !verdict.holds) {
                              fmt::print(stderr, "tally {0} of \"{1}\" at frame {2}: {3}\n", ++count, text,
                                         Time::FrameCount(), verdict.seen);
                          }
                      });
                  });

// The text is the key, so it has to match what the guard or tally step was given.
const Step kUnguard("unguard CONDITION", "Stops guarding it.",
                    [](Run& run, Words& words) { run.Unguard(words.Rest()); });

const Step kAnnounce("announce error TEXT", "An error that contains the text must be logged before the client ends.",
                     [](Run& run, Words& words) { run.AnnounceError(words.Text(), true); });

const Step kAllow("allow error TEXT", "Such errors may be logged until the client ends.",
                  [](Run& run, Words& words) { run.AnnounceError(words.Text(), false); });

const Step kSetting("setting A.B VALUE", "Overrides a setting, such as FrameworkGlobalSettings.IsGM, before the start.",
                    [](Run& run, Words& words) {
                        const std::vector<std::string> path = Split(words.Text(), '.');
                        std::string json = words.Text();
                        // Booleans and numbers go into the JSON bare, and everything else becomes
                        // a string, the word null included.
                        if (json != "true" && json != "false" && !TryParse<double>(json)) {
                            json = '"' + json + '"';
                        }
                        // Wraps from the innermost name outwards: A.B with the value 5 becomes
                        // {"B": 5} and then {"A": {"B": 5}}.
                        for (auto name = path.rbegin(); name != path.rend(); ++name) {
                            json = fmt::format(R"({{"{}": {}}})", *name, json);
                        }
                        run.AddSettings(json);
                    });

const Step kNetwork("network ON|OFF", "What the device says of its network.", [](Run& run, Words& words) {
    // Any word other than "on" switches it off. The run's flag changes even without a client, but
    // the device is touched only while one is running.
    run.hasNetwork = words.Text() == "on";
    if (run.IsClientRunning()) {
        Device().isNetworkReachable = run.hasNetwork;
    }
});

const Step kBackground("background TIME", "The game goes to the background and comes back.",
                       [](Run& run, Words& words) {
                           // Focus goes before the pause, and the two come back in reverse order.
                           // The time between is skipped, so no frame is played while the game is
                           // away; the last frame lets it react to its return.
                           run.Frame();
                           App().focusChanged.CallGuarded(false);
                           App().pauseChanged.CallGuarded(true);
                           run.Skip(words.Duration());
                           App().pauseChanged.CallGuarded(false);
                           App().focusChanged.CallGuarded(true);
                           run.Frame();
                       });

const Step kServer("server COMMAND", "A command of docs/SERVER_CONTROL.md.",
                   [](Run& run, Words& words) { run.Server(words.Rest()); });

// SIGTERM can be handled by the process, so the server has a chance to finish its work before it
// ends.
const Step kServerStop("server stop", "Shuts the server down.", [](Run& run, Words&) { run.StopServer(SIGTERM); });

// SIGKILL cannot be caught, so the server gets no chance to write anything more.
const Step kServerKill("server kill", "Kills it.", [](Run& run, Words&) { run.StopServer(SIGKILL); });

const Step kServerStart("server start", "Starts it again.", [](Run& run, Words&) { run.StartServer(); });

const Step kServerRestart("server restart", "Kills it and starts it again.", [](Run& run, Words&) {
    run.StopServer(SIGKILL);
    run.StartServer();
});

const Condition kProcedure("procedure NAME", "The current procedure.", [](Run&, Words& words) {
    // Without a current procedure the name is "none", which a script can also ask for.
    const ProcedureState* current = GameEntryMain::Procedure()->CurrentProcedure().Get();
    const std::string name = current ? TypeName(typeid(*current)) : "none";
    return Verdict{name == words.Text(), name};
});

const Condition kQuit("quitting", "The client has asked to end.",
                      [](Run&, Words&) { return Verdict{App().IsQuitRequested(), "-"}; });

const Condition kGameTime("game time [OP] N", "Seconds on the clock since the script began, restarts included.",
                          [](Run& run, Words& words) {
                              return Verdict::Of(static_cast<double>(run.UnixTime() - RunOptions().clock), words);
                          });

const Condition kSaved("saved POINTER [OP] N", "A number of the server's player, such as /items/10002; none is 0.",
                       [](Run& run, Words& words) {
                           // A missing or non-numeric answer becomes 0, so "= 0" also holds for an
                           // item the player never had.
                           return Verdict::Of(TryParse<double>(run.Server("get " + words.Text())).value_or(0), words);
                       });

const Condition kRequests("requests ID [OP] N", "How many requests of that id the server has had.",
                          [](Run& run, Words& words) {
                              // There is no fallback here, unlike for saved numbers: an answer
                              // that cannot be parsed is not taken as 0.
                              return Verdict::Of(Parse<double>(run.Server("requests " + words.Text())), words);
                          });

const Condition kReported("reported CODE [OP] N", "How many of the latest analytics events have that code.",
                          [](Run&, Words& words) {
                              const auto& calls = App().Service<AnalyticsSdk>().Calls();
                              // Compares the code with the subject of each recorded call, so only
                              // events still in that list are counted.
                              return Verdict::Of(std::ranges::count(calls, words.Text(), &SdkCall::subject), words);
                          });

} // namespace
} // namespace Vantor::Scenario
