/*
 * Feeds system events into a real window on an offscreen driver and checks what comes out as
 * engine input, pause notices and debug overlay actions. Events are pushed into the queue first
 * and take effect only when frames run, so expectations follow RunFrames or Run. What the engine
 * delivers is collected as short texts. The last test does without that fixture and opens a window
 * where no display can be found.
 */
#include "Engine/Window/Window.h"

#include "Engine/Render/DrawingTest.h"
#include "Engine/Window/DebugGui.h"

#include <SDL.h>

namespace Vantor {
namespace {

using testing::ElementsAre;

// Sends the system's events to a window that needs no display.
class WindowTest : public EngineTest {
protected:
    WindowTest()
    {
        GetInput().delivered.Add(nullptr, [this](const InputEvent& event) {
            // "v" is a press and "^" a release, followed by pointer and position. The remainder
            // keeps the index inside the three signs. Positions are floored first because the
            // format would otherwise round them.
            m_Heard.push_back(event.kind == InputEvent::Kind::Text
                                  ? event.text
                                  : fmt::format("{}{} {:.0f},{:.0f}", "v~^"[static_cast<int>(event.kind) % 3],
                                                event.pointerId, std::floor(event.position.x),
                                                std::floor(event.position.y)));
        });
    }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    static void Finger(uint32_t type, SDL_FingerID id) { Push({.tfinger{.type = type, .fingerId = id, .x = 0.5f}}); }

    void Click(int x, int y)
    {
        for (const uint32_t type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            Push({.button{.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
        }
        RunFrames();
    }

    void RunFrames()
    {
        for (int i = 0; i < 4; ++i) {
            m_Window.RunFrame();
        }
    }

    // Must stand before the window: members are initialised in this order, and the driver has to
    // be chosen before the window opens.
    const int m_DriverChoice = setenv("SDL_VIDEODRIVER", "offscreen", true);
    Window m_Window{"Test", {300, 480}};
    std::vector<std::string> m_Heard;
};

TEST_F(WindowTest, PassesOnInputAndNotices)
{
    EXPECT_EQ(Screen::Size(), Vec2(300, 480));
    // The system counts y from the top, the engine from the bottom, so 0 becomes the topmost row,
    // 479. The mouse has pointer -1.
    Click(10, 0);
    // System finger ids are mapped to small numbers: 900 gets 0 and 77 gets 1. Lifting 900 frees
    // 0, which 901 then takes.
    Finger(SDL_FINGERDOWN, 900);
    Finger(SDL_FINGERDOWN, 77);
    Finger(SDL_FINGERUP, 900);
    Finger(SDL_FINGERDOWN, 901);
    Push({.text{.type = SDL_TEXTINPUT, .text = "飞"}});
    RunFrames();
    EXPECT_THAT(m_Heard,
                ElementsAre("v-1 10,479", "^-1 10,479", "v0 150,480", "v1 150,480", "^0 150,480", "v0 150,480", "飞"));

    std::vector<bool> pauses;
    App().pauseChanged.Add(nullptr, [&](bool paused) { pauses.push_back(paused); });
    for (const uint8_t change : {SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        Push({.window{.type = SDL_WINDOWEVENT, .event = change}});
    }
    // Queued before Run, which returns only on quitting. The window changes ahead of it are still
    // handled, and maximizing reports no pause.
    Push({.type = SDL_QUIT});
    m_Window.Run();
    EXPECT_THAT(pauses, ElementsAre(true, false));
}

TEST_F(WindowTest, TheDebugOverlayTakesItsOwnInputAndOutlivesAnError)
{
    bool isOpen = true;
    int presses = 0;
    std::string typed;
    Vec2 scroll{};
    DebugGui::Drawing().Add(nullptr, [&] {
        DebugGui::Panel("Debug", isOpen, [&] {
            presses += DebugGui::Button("Press");
            DebugGui::TextField(typed);
            // Throws on each drawing, inside two nested areas. The button and field must keep
            // working in later frames, so the areas have to be closed in spite of the error.
            DebugGui::ScrollView(scroll, 0, [] { DebugGui::Box([] { throw Error("a faulty page"); }); });
        });
    });
    RunFrames();
    Click(40, 65);
    Click(40, 100);
    Push({.text{.type = SDL_TEXTINPUT, .text = "5"}});
    // Lies outside the panel, so it alone reaches the engine, at 479 - 470 = 9. The earlier clicks
    // and the typed text are kept by the overlay.
    Click(40, 470);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(typed, "5");
    std::erase_if(m_Heard, [](const std::string& event) { return event.starts_with('^'); });
    EXPECT_THAT(m_Heard, ElementsAre("v-1 40,9"));
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("a faulty page")));
    // Drawing calls are valid only while the overlay is being drawn.
    EXPECT_THROW(DebugGui::Label("outside"), Error);
}

using NoDisplayTest = EngineTest;

TEST_F(NoDisplayTest, AWindowFailsWithOneLine)
{
    // The tests above set the offscreen driver for the whole process, so it has to go too, or the
    // window would open after all.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        unsetenv(variable);
    }
    EXPECT_THAT([] { Window("Test"); },
                testing::ThrowsMessage<Error>(testing::MatchesRegex("There is no display[^\n]*")));
}

} // namespace
} // namespace Vantor
