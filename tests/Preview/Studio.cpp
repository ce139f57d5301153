/*
 * Sets up a scene, lets it run in fixed steps and collects captures of it. Begin comes first,
 * because the world and the canvas exist only from then on; Advance and FrameWorld then bring the
 * scene to the moment and the view that Shoot captures. The camera, the clock and the list of
 * pictures outlive each Begin, so one sheet can join pictures of different scenes and sizes.
 */
#include "Preview/Studio.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Layers.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Label.h"

namespace Vantor {
namespace {

constexpr Milliseconds kFrame = 10ms;
constexpr float kCameraDistance = 200;
constexpr int kSheetWidth = 1600;
constexpr int kGap = 2;

// The pixels that differ from the background, Y up.
std::optional<Rect> DrawnArea(const Bitmap& picture, Pixel background)
{
    std::optional<Rect> area;
    for (int index = 0; const Pixel& pixel : picture.pixels) {
        if (pixel != background) {
            // The pixels start at the top row, so the row is flipped. In a picture 10 wide and 5
            // high, index 23 is column 3 of row 2 from the top, which gives (3, 2).
            const Vec2 point(index % picture.width, picture.height - 1 - index / picture.width);
            // The upper corner lies one past the pixel, so a single pixel has the size 1 by 1 and
            // not 0.
            area = Rect{area ? glm::min(area->min, point) : point,
                        area ? glm::max(area->max, point + 1.0f) : point + 1.0f};
        }
        ++index;
    }
    return area;
}

} // namespace

Studio::Studio(Color background, const std::string& language)
{
    m_Camera = Node::Create("Camera").Add<Camera>();
    m_Camera->SetOrthographic(true);
    m_Camera->SetClearColor(background);
    m_Camera->SetCullingMask(~LayerMask(kUILayer));

    std::map<std::string, std::string> texts;
    ReadJsonAsset("Assets/Vantor/AssetsHotfix/Localization/" + language + "/Dictionaries/Default.json", texts);
    // The resolver outlives this constructor, so it holds its own copy of the texts. A key without
    // a text is shown as it is.
    Label::SetKeyResolver([texts](const std::string& key) { return texts.contains(key) ? texts.at(key) : key; });
}

void Studio::Begin(int width, int height)
{
    // World and canvas are made together, so one test covers both; before the first picture there
    // is nothing to destroy.
    if (m_World) {
        m_World->Destroy();
        m_Canvas->Destroy();
    }
    Screen::SetSize(width, height);
    m_World = Node::Create("World");
    m_Canvas = ScreenCanvas::Create("Canvas");
}

void Studio::Advance(Seconds time)
{
    // Time passes in whole frames, rounded to the nearest: 0.024 s runs two frames, and a time of
    // zero or less runs none.
    for (auto frames = std::lround(time / kFrame); frames > 0; --frames) {
        m_Clock.Advance(kFrame);
        m_App.RunFrame();
    }
}

float Studio::FrameWorld(float pitch, float share)
{
    Node& eye = m_Camera->GetNode();
    eye.SetEulerAngles({pitch, 0, 0});
    eye.SetPosition(-eye.Forward() * kCameraDistance);
    // With no layer drawn, the capture shows how the clear colour comes out as a pixel, which is
    // what DrawnArea must compare with.
    m_Camera->SetCullingMask(0);
    const Pixel background = m_Offscreen.Capture().At(0, 0);
    m_Camera->SetCullingMask(~LayerMask(kUILayer));

    // Nothing tells every kind of renderer's bounds, so it goes by the pixels: from far away, and again from nearer.
    constexpr float kFarthestView = 60;
    m_Camera->SetOrthographicSize(kFarthestView);
    // Suppose the world covers 0.05 of the first view. The size goes from 60 to 60 * 0.05 / 0.3 =
    // 10, and for a share of 0.8 the second pass makes it 10 * 0.3 / 0.8 = 3.75. The second pass
    // measures over more pixels and so more exactly. If nothing is drawn, each pass just shrinks
    // the view to a tenth.
    for (const float step : {0.3f, share}) {
        float zoom = 0.1f;
        if (const auto area = DrawnArea(m_Offscreen.Capture(), background)) {
            const Vec2 covered = area->Size() / Screen::Size();
            // The eye moves before the size changes, since the measured pixels belong to the view
            // as it was captured.
            eye.SetPosition(m_Camera->ScreenToWorldPoint(Vec3(area->Center(), 0)));
            zoom = std::max(covered.x, covered.y) / step;
        }
        m_Camera->SetOrthographicSize(m_Camera->OrthographicSize() * zoom);
    }
    return 2 * m_Camera->OrthographicSize();
}

void Studio::Shoot(const std::string& caption)
{
    constexpr float kCaptionPixels = 15;
    // Canvas units are scaled on their way to the screen; at a factor of 0.5 the caption needs 30
    // units to be 15 pixels high.
    const float size = kCaptionPixels / m_Canvas->Get<ScreenCanvas>()->ScaleFactor();
    auto& strip = Node::Create<RectNode>("Caption", m_Canvas);
    strip.SetAnchors({0, 0}, {1, 0});
    strip.SetPivot({0.5f, 0});
    strip.SetSizeDelta({0, size * 1.5f});
    auto& label = strip.Add<Label>();
    label.SetText(caption);
    label.EditStyle().size = size;
    label.EditStyle().minSize = size / 2;
    label.EditStyle().outlineWidth = size / 10;

    m_Pictures.push_back(m_Offscreen.Capture());
    // The caption must be gone before the next capture, or it would show there too.
    strip.Destroy();
}

Bitmap Studio::Sheet() const
{
    if (m_Pictures.empty()) {
        throw InvalidArgumentError("Nothing to draw; see --help");
    }
    int width = 0;
    int height = 0;
    for (const Bitmap& picture : m_Pictures) {
        width = std::max(width, picture.width + kGap);
        height = std::max(height, picture.height + kGap);
    }
    const int count = static_cast<int>(m_Pictures.size());
    // Cells include a gap, and the allowance of ten gaps lets ten tiles of 160 fit: 1620 / 162 =
    // 10. A picture wider than the sheet still gets one column.
    const int columns = std::min(count, std::max(1, (kSheetWidth + 10 * kGap) / width));

    // The row count is rounded up, so 11 pictures in 10 columns take 2 rows. The gap after the
    // last column and row is cut off.
    Bitmap sheet{columns * width - kGap, (count + columns - 1) / columns * height - kGap};
    sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height, Pixel{40, 40, 40, 255});
    for (int index = 0; const Bitmap& picture : m_Pictures) {
        for (int y = 0; y < picture.height; ++y) {
            // A picture smaller than its cell sits in the cell's first rows and columns, and the
            // grey fill shows around it.
            const int start = (index / columns * height + y) * sheet.width + index % columns * width;
            std::copy_n(picture.pixels.begin() + y * picture.width, picture.width, sheet.pixels.begin() + start);
        }
        ++index;
    }
    return sheet;
}

} // namespace Vantor
