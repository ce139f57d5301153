// The main thread's work for opening a form: the frame in which it opens and the one after, each above the cost of the
// frames before it. Every frame's draw list is made and handed to a device on a hidden surface, as the window does,
// so that new pictures are decoded and stored on the main thread as they are there; the device's own drawing, which
// runs on its threads, is left out. Every scenario is played, so each form is
// opened by the game's own controls and with real data. At a restart the scenario goes on in a new process, as it does
// in the runner, since a process starts its client only once.

#include "Engine/Core/Application.h"
#include "Engine/Core/Error.h"
#include "Framework/UI/UIComponent.h"
#include "Framework/UI/UIFormLogic.h"
#include "Main.Runtime/GameEntryMain.h"
#include "bench/Measure.h"
#include "runner/Vocabulary.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

using namespace Vantor;
using namespace Vantor::Bench;

namespace {

constexpr size_t kCalmFrames = 15;

// Watches the frames of one client.
class Meter final : public Object {
public:
    explicit Meter(std::map<std::string, double>& worst) : m_Worst(worst)
    {
        App().On(FramePhase::Input).Add(this, [this] { m_FrameStart = ThreadMs(); });
        App().On(FramePhase::EndOfFrame).Add(this, &Meter::OnEndOfFrame);
    }

private:
    void OnEndOfFrame()
    {
        const double cost = ThreadMs() - m_FrameStart;
        std::set<int> open;
        std::vector<std::string> opened;
        for (const Ref<UIFormLogic>& form : GameEntryMain::UI()->GetAllLoadedUIForms()) {
            open.insert(form->SerialId());
            if (!m_Open.contains(form->SerialId())) {
                const UIFormLogic& logic = *form;
                opened.push_back(TypeName(typeid(logic)));
            }
        }
        m_Open = std::move(open);

        const double excess = std::max(0.0, cost - Calm());
        for (const std::string& name : m_Following) {
            Record(name, m_FollowingExcess + excess);
        }
        if (opened.empty() && m_Following.empty()) {
            m_Calm.push_back(cost);
            if (m_Calm.size() > kCalmFrames) {
                m_Calm.pop_front();
            }
        }
        m_Following = std::move(opened);
        m_FollowingExcess = excess;
    }

    double Calm() const { return Median(std::vector<double>(m_Calm.begin(), m_Calm.end())); }

    void Record(const std::string& name, double ms) { m_Worst[name] = std::max(m_Worst[name], ms); }

    std::map<std::string, double>& m_Worst;
    HiddenWindow m_Window;
    double m_FrameStart = 0;
    std::set<int> m_Open;
    std::vector<std::string> m_Following;
    double m_FollowingExcess = 0;
    std::deque<double> m_Calm;
};

// Plays one scenario from the given line and prints the worst opening of each form, a line each, also when a step
// fails. At a restart the same program goes on from the next line in its place, on the same data and a later clock.
// The process ends without closing the client, which is no part of the measure.
[[noreturn]] void Play(const std::filesystem::path& script, const std::filesystem::path& folder, size_t first,
                       int64_t clock)
{
    std::map<std::string, double> worst;
    Scenario::Run run({.folder = folder, .clock = clock});
    std::optional<Meter> meter;
    run.onClientStart = [&] { meter.emplace(worst); };
    bool isDone = true;
    std::string place = script.stem().string();
    std::optional<size_t> restartAt;
    bool isKill = false;
    bool isAnew = false;
    try {
        const std::vector<Scenario::Line> lines = Scenario::ReadScript(script);
        for (size_t index = first; index < lines.size(); ++index) {
            const Scenario::Line& line = lines[index];
            place = fmt::format("{}: {}", line.place, line.text);
            if (Scenario::Words words(line.text); words.Take("restart")) {
                isKill = words.Take("kill");
                isAnew = !isKill && words.Take("anew");
                restartAt = index + 1;
                break;
            }
            Perform(run, Scenario::Words(line.text));
            run.CheckLog();
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", place, error.what());
        isDone = false;
    }
    for (const auto& [name, ms] : worst) {
        fmt::print("{} {:.3f}\n", name, ms);
    }
    std::fflush(stdout);
    if (restartAt) {
        meter.reset();
        // A killed client saves nothing more: it ends with this process.
        if (!isKill) {
            run.StopClient();
        }
        GoOnInNewProcess(run,
                         {std::filesystem::read_symlink("/proc/self/exe").string(), script.string(), folder.string(),
                          std::to_string(*restartAt), std::to_string(run.UnixTime() + 1)},
                         isAnew);
    }
    std::_Exit(isDone ? 0 : 1);
}

// Each scenario in a process of its own, since a process starts its client only once.
void Measure(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(VANTOR_SOURCE_DIR "/tests/scenarios")) {
        if (entry.path().extension() == ".scenario") {
            scripts.push_back(entry.path());
        }
    }
    std::ranges::sort(scripts);
    std::map<std::string, std::pair<double, std::string>> worst;
    std::string failed;
    for (const auto& script : scripts) {
        const std::string command =
            fmt::format("'{}' '{}' '{}'", std::filesystem::read_symlink("/proc/self/exe").string(), script.string(),
                        (folder / script.stem()).string());
        std::FILE* said = popen(command.c_str(), "r");
        char name[256];
        double ms = 0;
        while (std::fscanf(said, "%255s %lf", name, &ms) == 2) {
            auto& [most, where] = worst[name];
            if (ms >= most) {
                most = ms;
                where = script.stem().string();
            }
        }
        if (pclose(said) != 0) {
            failed += (failed.empty() ? "\"" : ", \"") + script.stem().string() + "\"";
        }
    }

    std::vector<std::pair<std::string, std::pair<double, std::string>>> ranked(worst.begin(), worst.end());
    std::ranges::sort(ranked, std::ranges::greater(), [](const auto& entry) { return entry.second.first; });
    std::string slowest;
    for (size_t i = 0; i < std::min<size_t>(5, ranked.size()); ++i) {
        slowest += fmt::format("{}\"{}\": {:.2f}", i ? ", " : "", ranked[i].first, ranked[i].second.first);
    }
    for (const auto& [name, opening] : ranked) {
        fmt::print(stderr, "{:40} {:8.2f} ms  in {}\n", name, opening.first, opening.second);
    }
    fmt::print("{{\"name\": \"forms\", \"open_ms_max\": {:.2f}, \"forms\": {}, \"slowest\": {{{}}}, "
               "\"failed_scenarios\": [{}]}}\n",
               ranked.empty() ? 0.0 : ranked.front().second.first, ranked.size(), slowest, failed);
}

} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (argc == 3 || argc == 5) {
        std::filesystem::create_directories(argv[2]);
        Play(argv[1], argv[2], argc == 5 ? std::stoul(argv[3]) : 0,
             argc == 5 ? std::stoll(argv[4]) : Scenario::RunOptions().clock);
    }
    return InScratchFolder("forms", Measure);
}
