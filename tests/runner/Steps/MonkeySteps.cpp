// A player who taps, drags and waits at random while the connection suffers, and the way back to the main screen.

#include "Engine/Core/Scene.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Screen.h"
#include "Engine/Text/Format.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Selectable.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Net/LoginModule.h"
#include "HotfixBusiness/Net/SoketClient.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Dialogue/UIRoleDialogueForm.h"
#include "HotfixBusiness/UI/Guide/UIGuideForm.h"
#include "HotfixBusiness/UI/Main/UIMainForm.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"
#include "runner/Targets.h"
#include "runner/Vocabulary.h"

#include <csignal>
#include <deque>
#include <random>
#include <span>

namespace Vantor::Scenario {
namespace {

// The controls that close what they are on, or take the player a step back.
constexpr std::string_view kWaysOut[] = {
    "Btn_Close",   "Btn_CloseBg", "Btn_CloseThis", "Btn_CloseEmpty", "Btn_BgClose",    "Btn_BgClose0", "Btn_ModelBg",
    "Btn_PhotoBg", "Btn_Back",    "Btn_Return",    "Btn_Select",     "Btn_EmptyClose", "Btn_Sure",     "Btn_Cancel",
    "Btn_No",      "Btn_Next",    "Btn_Model",     "Btn_Confirm",    "Btn_Equip",      "ModelBg"};

bool IsWayOut(const Node& node)
{
    return std::ranges::count(kWaysOut, node.Name()) > 0;
}

// The main screen with nothing over it.
bool IsAtMainScreen()
{
    const Ref<UIMainForm> main = UIMainForm::Find();
    return main && !main->SubForm() && UIHelper::OnlyMainForm() && !UIExtension::HasUIForm(UIFormId::UIGuideForm);
}

// Where a touch would reach the control, if anywhere: its middle, or else, for a way out, a point of it beside what
// covers the middle, as a player taps beside a window to close it. Each point tried costs a ray.
std::optional<Vec2> TouchPoint(const Selectable& control, bool triesBeside = false)
{
    constexpr float kSpots[] = {0.5f, 0.1f, 0.9f, 0.3f, 0.7f};
    const std::span<const float> spots(kSpots, triesBeside ? std::size(kSpots) : 1);
    const Node& node = control.GetNode();
    const Ref<RectNode> rect = node.Get<RectNode>();
    if (!rect || !control.IsInteractable()) {
        return std::nullopt;
    }
    const Rect local = rect->LocalRect();
    for (const float y : spots) {
        for (const float x : spots) {
            const Vec2 point = rect->LocalToScreen(local.min + Vec2{x, y} * local.Size());
            if (!Rect{{}, Screen::Size()}.Contains(point)) {
                continue;
            }
            const std::vector<Ref<Node>> hits = RayCastUI(point);
            if (!hits.empty() && (hits.front()->IsBelow(node) || node.IsBelow(*hits.front()))) {
                return point;
            }
        }
    }
    return std::nullopt;
}

class Monkey {
public:
    Monkey(Run& run, uint64_t seed) : m_Run(run), m_Chance(seed) {}

    // With `report`, says every so often how far it has come.
    void Take(int64_t actions, bool report)
    {
        constexpr int64_t kReportEvery = 10'000;
        const auto started = std::chrono::steady_clock::now();
        for (int64_t action = 0; action < actions; ++action) {
            if (report && action > 0 && action % kReportEvery == 0) {
                fmt::print("monkey: {} actions in {:.0f} s\n", action,
                           std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
                std::fflush(stdout);
            }
            try {
                Act();
            } catch (const std::exception& error) {
                throw Error(fmt::format("after action {} of {}: {}\n  the latest:\n    {}", action, actions,
                                        error.what(), fmt::join(m_Trace, "\n    ")));
            }
        }
    }

    // Ends every fault, by a restart of the server, and waits for the client to log in again as the player agrees to.
    void Calm()
    {
        m_HeldFor = 0;
        m_Run.StopServer(SIGKILL);
        m_Run.StartServer();
        // The client counts itself logged in until it sends its next login, also when its connection has dropped:
        // only a login that the new server has had ends the wait.
        const auto isBack = [this] {
            const bool isLoggedIn = !SoketClient::Instance().IsDisConnected() &&
                                    GetModule<LoginModule>().IsLoginFinish() &&
                                    Parse<int>(m_Run.Server("requests 10001")) > 0;
            // Only the connection's own prompt is confirmed: a prompt of the game's that the monkey left open would
            // do what it asks.
            const Ref<Node> message = FindTarget("UICommon_PromptForm#TxtM_Prompt");
            if (!isLoggedIn && message && TextOf(*message) == Localize(LanguageKey::Show_Text_10115)) {
                const Ref<Node> sure = FindTarget("UICommon_PromptForm#Btn_Sure");
                if (const Ref<Selectable> control = sure ? sure->Get<Selectable>() : nullptr) {
                    if (const auto point = TouchPoint(*control)) {
                        GetInput().PointerDown(0, *point);
                        GetInput().PointerUp(0, *point);
                    }
                }
            }
            return isLoggedIn;
        };
        if (!m_Run.AdvanceUntil(isBack, 60s)) {
            throw Error("the client has not logged in again; open forms: " + OpenForms());
        }
    }

    // Taps the ways out, as a player who wants to get back would, until the main screen is bare.
    void Leave()
    {
        constexpr int kMostTaps = 60;
        constexpr int kMostHurried = 1000;
        constexpr Seconds kMostWait = 5s;
        // A tap that hurries a dialogue's line is no way out, and a long line takes many.
        const auto isTyping = [] {
            const Ref<UIRoleDialogueForm> dialogue =
                UIExtension::GetUIForm<UIRoleDialogueForm>(UIFormId::UIRoleDialogueForm);
            return dialogue && dialogue->IsTyping();
        };
        for (int taps = 0, hurried = 0; taps < kMostTaps && hurried < kMostHurried;) {
            std::optional<Vec2> point;
            const auto isReady = [&] { return IsAtMainScreen() || (point = WayOut()).has_value(); };
            if (!m_Run.AdvanceUntil(isReady, kMostWait) && !IsAtMainScreen()) {
                throw Error("no way out of " + OpenForms());
            }
            if (IsAtMainScreen()) {
                return;
            }
            // A tap on a line that is done starts the next one typing.
            const bool isHurrying = isTyping();
            TapAt(m_Run, *point);
            ++(isHurrying ? hurried : taps);
        }
        // The last tap may have been the one that was needed.
        if (m_Run.AdvanceUntil(IsAtMainScreen, kMostWait)) {
            return;
        }
        throw Error("the ways out lead in a circle: " + OpenForms());
    }

private:
    void Act()
    {
        if (m_HeldFor > 0 && --m_HeldFor == 0) {
            Note("the server sends what it held");
            m_Run.Server("release");
        }
        const int choice = Between(0, 999);
        if (choice < 20) {
            Disturb();
        } else if (choice < 520) {
            TapControl();
        } else if (choice < 600) {
            Tap(RandomPoint(), "somewhere");
        } else if (choice < 700) {
            Drag();
        } else if (choice < 720) {
            Hold();
        } else if (choice < 721) {
            Note("a long wait");
            const Seconds frame = std::exchange(m_Run.frameTime, 200ms);
            m_Run.Advance(Seconds(Between(5, 30)));
            m_Run.frameTime = frame;
        } else {
            const int frames = Percent(85) ? Between(1, 3) : Between(4, 30);
            Note(fmt::format("waits {} frames", frames));
            for (int frame = 0; frame < frames; ++frame) {
                m_Run.Frame();
            }
        }
    }

    void Disturb()
    {
        switch (Between(0, 5)) {
        case 0:
            Note("the connection drops");
            m_Run.Server("drop");
            break;
        case 1:
            Note("the server restarts");
            m_HeldFor = 0;
            m_Run.StopServer(SIGKILL);
            m_Run.StartServer();
            break;
        case 2:
            if (m_HeldFor == 0) {
                m_HeldFor = Between(1, 40);
                Note(fmt::format("the server holds its answers for {} actions", m_HeldFor));
                m_Run.Server("hold");
            }
            break;
        case 3: {
            const int seconds = Between(1, 8);
            Note(fmt::format("the server's answers are {}s late", seconds));
            m_Run.Server(fmt::format("delay {}", seconds));
            break;
        }
        case 4:
            Note("the server refuses the next request");
            m_Run.Server("refuse");
            break;
        default:
            Note("the game goes to the background");
            App().pauseChanged.CallGuarded(true);
            m_Run.Skip(Seconds(Between(1, 120)));
            App().pauseChanged.CallGuarded(false);
            m_Run.Frame();
        }
    }

    // One of the controls that a touch would reach. A few are tried, in a random order, as each try costs a ray.
    std::optional<std::pair<Vec2, Ref<Node>>> SomeControl(bool isWayOut = false)
    {
        constexpr int kTries = 12;
        std::vector<Ref<Selectable>> controls = App().GetScene().FindAll<Selectable>();
        std::erase_if(controls, [isWayOut](const Ref<Selectable>& control) {
            return !control->IsInteractable() || (isWayOut && !IsWayOut(control->GetNode()));
        });
        std::ranges::shuffle(controls, m_Chance);
        for (int tries = 0; const Ref<Selectable>& control : controls) {
            if (const auto point = TouchPoint(*control, isWayOut)) {
                return std::pair(*point, Ref<Node>(&control->GetNode()));
            }
            if (++tries == kTries && !isWayOut) {
                break;
            }
        }
        return std::nullopt;
    }

    std::optional<Vec2> WayOut()
    {
        if (const Ref<UIGuideForm> guide = UIExtension::GetUIForm<UIGuideForm>(UIFormId::UIGuideForm)) {
            if (const Ref<RectNode> target = guide->Target(); target && target->IsActiveInHierarchy()) {
                return target->ScreenCenter();
            }
        }
        const auto control = SomeControl(true);
        return control ? std::optional(control->first) : std::nullopt;
    }

    void TapControl()
    {
        if (const auto control = SomeControl()) {
            Tap(control->first, control->second->Path());
        } else {
            Tap(RandomPoint(), "somewhere, for want of a control");
        }
    }

    // Half of the taps are quick ones, pressed and let go within a frame.
    void Tap(Vec2 point, std::string_view what)
    {
        const bool isQuick = Percent(50);
        Note(fmt::format("taps {} at {:.0f},{:.0f}{}", what, point.x, point.y, isQuick ? ", quickly" : ""));
        if (isQuick) {
            GetInput().PointerDown(0, point);
            GetInput().PointerUp(0, point);
            m_Run.Frame();
        } else {
            TapAt(m_Run, point);
        }
    }

    void Drag()
    {
        const auto control = Percent(50) ? SomeControl() : std::nullopt;
        const Vec2 start = control ? control->first : RandomPoint();
        const Vec2 end = Percent(20) ? RandomPoint() : start + Vec2(Between(-300, 300), Between(-300, 300));
        const int frames = Between(2, 6);
        Note(fmt::format("drags from {:.0f},{:.0f} to {:.0f},{:.0f} in {} frames", start.x, start.y, end.x, end.y,
                         frames));
        GetInput().PointerDown(0, start);
        for (int frame = 1; frame <= frames; ++frame) {
            GetInput().PointerMove(0, Lerp(start, end, static_cast<float>(frame) / frames));
            m_Run.Frame();
        }
        GetInput().PointerUp(0, end);
        m_Run.Frame();
    }

    void Hold()
    {
        const auto control = SomeControl();
        const Vec2 point = control ? control->first : RandomPoint();
        const int frames = Between(10, 60);
        Note(fmt::format("holds {:.0f},{:.0f} for {} frames", point.x, point.y, frames));
        GetInput().PointerDown(0, point);
        for (int frame = 0; frame < frames; ++frame) {
            m_Run.Frame();
        }
        GetInput().PointerUp(0, point);
        m_Run.Frame();
    }

    Vec2 RandomPoint()
    {
        const Vec2 size = Screen::Size();
        return {std::uniform_real_distribution<float>(0, size.x)(m_Chance),
                std::uniform_real_distribution<float>(0, size.y)(m_Chance)};
    }

    void Note(std::string what)
    {
        constexpr size_t kKept = 40;
        if (m_Trace.size() == kKept) {
            m_Trace.pop_front();
        }
        m_Trace.push_back(std::move(what));
    }

    bool Percent(int chance) { return Between(0, 99) < chance; }
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(m_Chance); }

    Run& m_Run;
    std::mt19937_64 m_Chance;
    std::deque<std::string> m_Trace;
    int m_HeldFor = 0;
};

const Step kMonkey("monkey ACTIONS SEED",
                   "Taps, drags and waits at random while the server drops, restarts, refuses and is late; then ends "
                   "the faults and goes back to the bare main screen by the ways out. --monkey sets the actions.",
                   [](Run& run, Words& words) {
                       const int64_t actions = words.Int();
                       const uint64_t seed = words.Int();
                       Monkey monkey(run, seed ^ run.Options().seed << 32);
                       const auto started = std::chrono::steady_clock::now();
                       monkey.Take(run.Options().monkeyActions.value_or(actions),
                                   run.Options().monkeyActions.has_value());
                       monkey.Calm();
                       monkey.Leave();
                       if (run.Options().isVerbose || run.Options().monkeyActions) {
                           const auto spent = std::chrono::steady_clock::now() - started;
                           fmt::print("monkey: {} actions in {:.1f} s\n", run.Options().monkeyActions.value_or(actions),
                                      std::chrono::duration<double>(spent).count());
                       }
                   });

const Condition kMainScreen("main screen", "The main screen is shown, with no page, form or guide over it.",
                            [](Run&, Words&) { return Verdict{IsAtMainScreen(), OpenForms()}; });

} // namespace
} // namespace Vantor::Scenario
