// How much the engine adds to the bare cost of drawing: 2,000 moving sprites and 100 changing labels.

#include "Engine/Core/Application.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Text/WorldLabel.h"
#include "Engine/Window/Window.h"
#include "bench/Measure.h"

#include <cstdlib>

namespace Vantor {
namespace {

using Bench::Median;

constexpr int kSpriteCount = 2000;
constexpr int kLabelCount = 100;
constexpr int kSpriteSide = 32;
constexpr int kWarmUpFrames = 30;
constexpr int kFrames = 600;
// The camera shows one pixel of a sprite on one of the screen.
const Vec2 kHalfView = Vec2(Screen::kDefaultWidth, Screen::kDefaultHeight) / Sprite::kDefaultPixelsPerUnit / 2.0f;

// Stays half a unit inside the view's edges, which leaves room for the quarter unit that a Drifter
// strays from its home.
Vec3 RandomPlace()
{
    const Vec2 reach = kHalfView - 0.5f;
    return {Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y), 1};
}

// Circles its home at a quarter of a unit while turning on itself. The step is 3 degrees a frame
// whatever the time passed, so a circle takes 120 frames and every frame changes both position and
// rotation.
class Drifter final : public Behaviour {
    void OnFrame() override
    {
        m_Degrees += 3;
        const Quat turn = AngleAxis(m_Degrees, kForward);
        GetNode().SetLocalRotation(turn);
        GetNode().SetLocalPosition(m_Home + turn * kRight * 0.25f);
    }

    Vec3 m_Home = RandomPlace();
    float m_Degrees = Random::Range(0.0f, 360.0f);
};

class Counter final : public Behaviour {
public:
    explicit Counter(WorldLabel& label) : m_Label(label) {}

private:
    // The text differs at each call, so a label can't keep its last layout. From a start of at
    // most 90,000, the 630 frames add 4,410, which keeps the number at five digits.
    void OnFrame() override { m_Label->SetText(std::to_string(m_Count += 7)); }

    Ref<WorldLabel> m_Label;
    int m_Count = Random::Range(10000, 90000);
};

SpritePtr SoftBall()
{
    Bitmap bitmap{kSpriteSide, kSpriteSide};
    for (int i = 0; i < kSpriteSide * kSpriteSide; ++i) {
        // Maps column and row to -1..1 around pixel (16, 16). The alpha is 220 up to distance 0.5,
        // then falls: 110 at distance 1, as in column 16 of row 0, and 18 in the corner pixel 0,
        // where the distance is about 1.41.
        const float distance = glm::length(Vec2(i % kSpriteSide, i / kSpriteSide) * 2.0f / float{kSpriteSide} - 1.0f);
        bitmap.pixels.push_back({255, 160, 60, static_cast<uint8_t>(220 * Clamp01(1.5f - distance))});
    }
    return Sprite::Whole(Texture::FromBitmap(std::move(bitmap)));
}

void BuildScene()
{
    Camera& camera = Node::Create("Camera").Add<Camera>();
    camera.SetOrthographic(true);
    // The orthographic size is half the height of the view, hence y without doubling.
    camera.SetOrthographicSize(kHalfView.y);

    // All the balls share this one sprite and its texture.
    const SpritePtr ball = SoftBall();
    for (int i = 0; i < kSpriteCount; ++i) {
        Node& node = Node::Create("Ball");
        node.Add<SpriteRenderer>().SetSprite(ball);
        node.Add<Drifter>();
    }
    for (int i = 0; i < kLabelCount; ++i) {
        Node& node = Node::Create("Label");
        node.SetPosition(RandomPlace());
        WorldLabel& label = node.Add<WorldLabel>();
        label.Style().size = 20;
        node.Add<Counter>(label);
    }
}

void Run()
{
    SystemClock clock;
    Application app(clock, 1);
    Window window("Sprites");
    // With vertical sync on, the times would include the wait for the screen's refresh.
    window.SetVerticalSync(false);
    BuildScene();

    const auto millisecondsOf = [&](void (Window::*step)()) {
        const auto start = clock.Monotonic();
        (window.*step)();
        // Finish belongs to the timed span, so that work the step has left pending is counted with
        // it.
        window.Finish();
        return std::chrono::duration<double, std::milli>(clock.Monotonic() - start).count();
    };
    // These times are dropped, so that first-use costs stay out of the medians.
    for (int i = 0; i < kWarmUpFrames; ++i) {
        millisecondsOf(&Window::RunFrame);
    }
    // The two take turns, so that other load on the machine falls on both alike.
    std::vector<double> frames;
    std::vector<double> floors;
    for (int i = 0; i < kFrames; ++i) {
        frames.push_back(millisecondsOf(&Window::RunFrame));
        // Repaint follows a RunFrame each time, so both lists get 600 entries taken under like
        // conditions. Their medians are printed side by side, and a few stray slow frames hardly
        // move them.
        floors.push_back(millisecondsOf(&Window::Repaint));
    }
    fmt::print("{{\"name\": \"sprites\", \"frame_ms\": {:.2f}, \"draw_calls\": {}, \"floor_ms\": {:.2f}}}\n",
               Median(frames), window.DrawCalls(), Median(floors));
}

} // namespace
} // namespace Vantor

int main()
{
    // Without a display the offscreen driver is chosen, before Run opens the window. The false
    // keeps a driver that the caller has already set.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "offscreen", false);
    }
    return Vantor::Guarded(Vantor::Run) ? EXIT_SUCCESS : EXIT_FAILURE;
}
