/*
 * Gives drawing tests a 100 by 100 screen and an orthographic camera, so that a thing placed at a
 * world point is read back at the same pixel. A test builds its scene with the Add helpers, calls
 * Shoot to capture a frame into m_Shot, and then reads it with At. Changes made after a Shoot show
 * up only after the next one.
 */
#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Window/Offscreen.h"
#include "Support/EngineTest.h"

namespace Vantor {

constexpr Pixel kBlackPixel{0, 0, 0, 255};
constexpr Pixel kWhitePixel{255, 255, 255, 255};
constexpr Pixel kRedPixel{255, 0, 0, 255};
constexpr Pixel kGreenPixel{0, 255, 0, 255};
constexpr Pixel kBluePixel{0, 0, 255, 255};

inline void PrintTo(const Pixel& pixel, std::ostream* out)
{
    *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

// Compares the three colour channels with a slack of 3 each for rounding; alpha is not looked at.
MATCHER_P(LooksLike, expected, "")
{
    const Pixel other = expected;
    return std::max({std::abs(arg.r - other.r), std::abs(arg.g - other.g), std::abs(arg.b - other.b)}) <= 3;
}

// A renderer that draws what the test says.
class Sketch final : public Renderer {
public:
    explicit Sketch(std::function<void(DrawList&)> draw) : m_Draw(std::move(draw)) {}
    void Draw(DrawList& list) override { m_Draw(list); }

private:
    std::function<void(DrawList&)> m_Draw;
};

// A small black screen, seen so that a world point is the pixel of the same coordinates.
class DrawingTest : public EngineTest {
protected:
    static constexpr int kSide = 100;

    DrawingTest()
    {
        Screen::SetSize(kSide, kSide);
        // The orthographic size is half the height of the view, so 50 around (50, 50) spans 0 to
        // 100 both ways.
        m_Camera.GetNode().SetPosition({kSide / 2, kSide / 2, -10});
        m_Camera.SetOrthographic(true);
        m_Camera.SetOrthographicSize(kSide / 2);
    }

    template <typename T, typename... Args>
    static T& AddAt(Vec3 position, Args&&... args)
    {
        Node& node = Node::Create("Thing");
        node.SetPosition(position);
        return node.Add<T>(std::forward<Args>(args)...);
    }

    // A sprite whose pixels are `side` units large.
    static SpritePtr SpriteOf(Bitmap bitmap, float side)
    {
        auto sprite = std::make_shared<Sprite>(*Sprite::Whole(Texture::FromBitmap(std::move(bitmap))));
        // A side of 10 gives 0.1 pixels per unit, so a bitmap of one pixel covers 10 by 10 units.
        sprite->pixelsPerUnit = 1 / side;
        return sprite;
    }

    static SpriteRenderer& AddSquare(Vec3 position, Pixel color, float side = 10)
    {
        SpriteRenderer& square = AddAt<SpriteRenderer>(position);
        square.SetSprite(SpriteOf({1, 1, {color}}, side));
        return square;
    }

    void Shoot() { m_Shot = m_Offscreen.Capture(); }
    // Y is up.
    Pixel At(int x, int y) const { return m_Shot.At(x, m_Shot.height - 1 - y); }

    Camera& m_Camera = Node::Create("Camera").Add<Camera>();
    Offscreen m_Offscreen;
    Bitmap m_Shot;
};

} // namespace Vantor
