/*
 * Draws small scenes and checks their pixels, for the order of drawing, cameras, blending, masks
 * and batching, and follows pictures from their files to the device. Most tests capture frames
 * through the fixture. Those that count frames or check what stays stored run the stages
 * themselves: wait for the background work, make the surface current, let the painter paint a
 * frame and have the device upload it. Tests that load files write them to the temporary folder
 * and point the locator of Assets there before loading. Releases act with a following frame, so a
 * frame has to pass before their effect is checked.
 */
#include "DrawingTest.h"
#include "Engine/Core/Background.h"
#include "Engine/Core/Layers.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/ScenePainter.h"
#include "Engine/Render/YSortGroup.h"
#include "Engine/Window/Surface.h"

#include <ctime>

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using RenderTest = DrawingTest;

const Mat4 kIdentity(1);
const Rect kEverything{{0, 0}, {100, 100}};

TEST_F(RenderTest, SortsByLayerThenOrderThenDistanceThenTree)
{
    // In each pair the green square must win, and all but the last come first in the tree.
    AddSquare({10, 10, 5}, kGreenPixel).SetSortingLayer(SortingLayer::Role);
    // Each loser is favoured by the next rules down. This red square is nearer to the camera at z
    // -10 and has an order of 100, yet the layer of the green one decides.
    AddSquare({10, 10, 0}, kRedPixel).SetSortingOrder(100);
    AddSquare({30, 10, 5}, kGreenPixel).SetSortingOrder(1);
    AddSquare({30, 10, 0}, kRedPixel);
    AddSquare({50, 10, 0}, kGreenPixel);
    AddSquare({50, 10, 5}, kRedPixel);
    AddSquare({70, 10, 0}, kRedPixel);
    AddSquare({70, 10, 0}, kGreenPixel);
    // As the last in the tree this one would win its place if disabled renderers were drawn.
    AddSquare({70, 10, 0}, kRedPixel).SetEnabled(false);
    // Comparisons with NaN are false both ways, which could upset a sort by distance. The square
    // must vanish without disturbing the order of the others.
    AddSquare(Vec3(NAN), kRedPixel);
    Shoot();
    for (const int x : {10, 30, 50, 70}) {
        EXPECT_EQ(At(x, 10), kGreenPixel) << x;
    }
    EXPECT_EQ(At(90, 10), kBlackPixel);
}

TEST_F(RenderTest, TheLowerOfTwoGroupsIsInFrontWhateverItsPartsSay)
{
    Node& lower = AddAt<YSortGroup>({0, 5, 0}).GetNode();
    Node& upper = AddAt<YSortGroup>({0, 6, 0}).GetNode();
    const auto addPart = [](Node& group, Pixel pixel, int order) {
        SpriteRenderer& part = AddSquare({10, 10, 0}, pixel);
        part.SetSortingOrder(order);
        // The part keeps its place in the world when it gets its parent, so the position given
        // above is where it is drawn.
        part.GetNode().SetParent(group);
    };
    addPart(lower, kGreenPixel, 2);
    addPart(lower, kBluePixel, 1);
    // An order counts within a group: 2 beats 1 in the lower one, while this 100 cannot lift the
    // part above the other group.
    addPart(upper, kRedPixel, 100);
    Shoot();
    EXPECT_EQ(At(10, 10), kGreenPixel);
}

// A camera that looks down on a map in the X-Z plane, as a battle's does: what lies nearer, lower in the view, is drawn
// over what lies further up, whichever came first and whatever the orders of its parts.
TEST_F(RenderTest, SeenFromAboveTheNearerGroupIsInFront)
{
    m_Camera.GetNode().SetPosition({kSide / 2, 20, kSide / 2});
    m_Camera.GetNode().SetEulerAngles({90, 0, 0});
    const auto addGroup = [](float z, Pixel pixel, int order) {
        Node& group = AddAt<YSortGroup>({10, 0, z}).GetNode();
        SpriteRenderer& part = AddSquare({10, 0, z}, pixel);
        part.GetNode().SetEulerAngles({90, 0, 0});
        part.SetSortingOrder(order);
        part.GetNode().SetParent(group);
    };
    // The squares cover 35 to 45 and 41 to 51 up the screen. At 43, where they overlap, the lower
    // one must win although it comes first in the tree and has the smaller order.
    addGroup(40, kGreenPixel, -100);
    addGroup(46, kRedPixel, 0);
    Shoot();
    EXPECT_THAT((std::array{At(10, 37), At(10, 43), At(10, 49)}), ElementsAre(kGreenPixel, kGreenPixel, kRedPixel));
}

TEST_F(RenderTest, CamerasDrawByDepthAndSeeInheritedLayers)
{
    // The fixture's camera draws after the other one and sees the UI layer alone, so its picture
    // lies on top. It must leave what the first camera has drawn: blue still shows at (0, 0).
    m_Camera.SetDepth(1);
    m_Camera.SetCullingMask(LayerMask(kUILayer));
    Camera& world = AddAt<Camera>({0, 0, -10});
    // At a distance of 10 an angle of 90 degrees shows 20 units, so the red square of 4 units
    // fills 20 pixels, from 40 to 60.
    world.SetFieldOfView(90);
    world.SetCullingMask(~LayerMask(kUILayer));
    world.SetClearColor(Color{0, 0, 1});

    Node& form = Node::Create("Form");
    form.SetLayer(kUILayer);
    // The layer is set on the parent alone. The square must take it over to be seen by the UI
    // camera, and to be missed by the other.
    AddSquare({55, 50, 0}, kGreenPixel, 4).GetNode().SetParent(form);
    AddSquare({0, 0, 0}, kRedPixel, 4).SetSortingOrder(9);        // a fifth of the view
    AddSquare({0, 0, -20}, kWhitePixel, 400).SetSortingOrder(10); // behind the camera
    Shoot();
    EXPECT_THAT((std::array{At(41, 50), At(38, 50), At(55, 50), At(0, 0)}),
                ElementsAre(kRedPixel, kBluePixel, kGreenPixel, kBluePixel));
}

TEST_F(RenderTest, WhatANodeDrawsFollowsTheRenderersThatComeAndGo)
{
    SpriteRenderer& red = AddSquare({10, 10, 0}, kRedPixel);
    red.SetSortingOrder(1);
    Node& node = red.GetNode();
    SpriteRenderer& green = node.Add<SpriteRenderer>();
    green.SetSprite(SpriteOf({1, 1, {kGreenPixel}}, 10));
    // Both renderers sit on one node, so removing the front one must uncover the other and not
    // silence the node.
    red.Destroy();
    Step();
    Shoot();
    EXPECT_EQ(At(10, 10), kGreenPixel);

    green.Destroy();
    Step();
    Shoot();
    EXPECT_EQ(At(10, 10), kBlackPixel);
    // The node has lost all its renderers by now; a new one must bring it back into the picture,
    // here without a step in between.
    node.Add<SpriteRenderer>().SetSprite(SpriteOf({1, 1, {kBluePixel}}, 10));
    Shoot();
    EXPECT_EQ(At(10, 10), kBluePixel);
}

// A renderer that says how far it reaches, and counts the times that it is asked to draw.
class Reaching final : public Renderer {
public:
    void Draw(DrawList&) override { ++draws; }
    std::optional<Bounds> DrawnBounds() const override { return bounds; }

    // No value means that the reach is unknown, and the renderer is then asked to draw in any
    // case.
    std::optional<Bounds> bounds;
    int draws = 0;
};

TEST_F(RenderTest, PreparesOnlyWhatTheCameraMaySee)
{
    struct Case {
        const char* name;
        std::optional<Bounds> bounds;
        bool isDrawn;
    };
    // The view runs from 0 to 100 across and up, and from just before the camera at z -10 onward.
    const std::vector<Case> cases{
        {"inside", Bounds{{40, 40, 0}, {60, 60, 0}}, true},
        {"across the left edge", Bounds{{-20, 40, 0}, {5, 60, 0}}, true},
        {"across a corner", Bounds{{95, 95, -50}, {105, 105, 50}}, true},
        {"around the whole view", Bounds{{-500, -500, -500}, {500, 500, 500}}, true},
        {"unknown", std::nullopt, true},
        {"left of it", Bounds{{-30, 40, 0}, {-1, 60, 0}}, false},
        {"above it", Bounds{{40, 101, 0}, {60, 130, 0}}, false},
        {"behind the camera", Bounds{{40, 40, -30}, {60, 60, -20}}, false},
        {"nothing to draw", Renderer::Nothing(), false},
    };
    std::vector<Reaching*> renderers;
    for (const Case& test : cases) {
        renderers.push_back(&AddAt<Reaching>({}));
        renderers.back()->bounds = test.bounds;
    }
    Shoot();
    for (size_t i = 0; i < cases.size(); ++i) {
        // One shot with one camera asks a visible renderer exactly once.
        EXPECT_EQ(renderers[i]->draws, cases[i].isDrawn ? 1 : 0) << cases[i].name;
    }

    // Seen in perspective from the middle: far off in front is in view, off to the side at the same depth is not.
    m_Camera.SetOrthographic(false);
    // The counts run on from the first shot: the renderer in view goes from 1 to 2. The other
    // starts 850 units to the left at a distance of at most 40, far outside the view, and stays at
    // 1.
    renderers[0]->bounds = Bounds{{40, 40, 900}, {60, 60, 950}};
    renderers[1]->bounds = Bounds{{-900, 40, 20}, {-800, 60, 30}};
    Shoot();
    EXPECT_EQ(renderers[0]->draws, 2);
    EXPECT_EQ(renderers[1]->draws, 1);

    // A sprite that is partly on the screen shows that part.
    m_Camera.SetOrthographic(true);
    // The square spans x -4 to 6, so its centre and right part are on the screen.
    AddSquare({1, 50, 0}, kGreenPixel);
    Shoot();
    EXPECT_EQ(At(2, 50), kGreenPixel);
}

TEST_F(RenderTest, ConversionsAgreeWithWhatIsDrawn)
{
    m_Camera.SetOrthographic(false);
    m_Camera.SetFieldOfView(80);
    m_Camera.GetNode().SetPosition({0, 15, -2});
    m_Camera.GetNode().SetEulerAngles({80, 0, 0});
    // With unequal sides, a mix-up of width and height in the conversions would show.
    Screen::SetSize(90, 160);
    const Vec3 point{3, 0, 6};
    AddSquare(point, kRedPixel, 1).GetNode().SetEulerAngles({90, 0, 0});
    Shoot();

    // The point lies right of and above the middle of the screen, (45, 80), so a mirrored axis
    // would be noticed as well. The z that comes back is the depth, which ScreenToWorldPoint needs
    // for the way back.
    const Vec3 seen = m_Camera.WorldToScreenPoint(point);
    EXPECT_TRUE(seen.x > 45 && seen.y > 80 && seen.z > 0);
    EXPECT_EQ(At(seen.x, seen.y), kRedPixel);
    EXPECT_LT(glm::distance(m_Camera.ScreenToWorldPoint(seen), point), 1e-3);
    const Ray ray = m_Camera.ScreenPointToRay(seen);
    EXPECT_LT(Angle(ray.direction, point - ray.origin), 0.1);
    // This point is above a camera that looks steeply down, thus behind it, and its depth must be
    // negative.
    EXPECT_LT(m_Camera.WorldToViewportPoint({0, 30, 0}).z, 0);
}

TEST_F(RenderTest, BlendsTintsAndMaterials)
{
    const auto material = [](bool gray, bool additive) {
        auto made = std::make_shared<Material>();
        made->gray = gray;
        made->additive = additive;
        return made;
    };
    m_Camera.SetClearColor(Color{0, 0, 1});
    // An alpha of 128 leaves 127 parts of the blue background: (128, 0, 127).
    AddSquare({10, 10, 0}, {255, 0, 0, 128});
    AddSquare({25, 10, 0}, kWhitePixel).SetColor({0, 1, 0, 0.5f});
    // The dark colour fills in where the picture is dark. Red is 0 in the picture, so all of the
    // dark red comes through as 255; green stays at 128.
    AddSquare({40, 10, 0}, {0, 128, 0, 255}).SetDarkColor({1, 0, 0});
    // Gray weighs the channels as the eye does: green counts 0.587, and 255 * 0.587 is about 150.
    AddSquare({55, 10, 0}, kGreenPixel).SetMaterial(material(true, false));
    // Added to the blue background instead of covering it, red gives (255, 0, 255).
    AddSquare({70, 10, 0}, kRedPixel).SetMaterial(material(false, true));
    // The colour of a clear pixel must not seep into its neighbour.
    AddAt<SpriteRenderer>({50, 50, 0}).SetSprite(SpriteOf({2, 1, {kBluePixel, {255, 255, 0, 0}}}, 20));
    Shoot();
    EXPECT_THAT(At(10, 10), LooksLike(Pixel{128, 0, 127}));
    EXPECT_THAT(At(25, 10), LooksLike(Pixel{0, 128, 127}));
    EXPECT_THAT(At(40, 10), LooksLike(Pixel{255, 128, 0}));
    EXPECT_THAT(At(55, 10), LooksLike(Pixel{150, 150, 150}));
    EXPECT_THAT(At(70, 10), LooksLike(Pixel{255, 0, 255}));
    // Both the background and the solid pixel are blue, so any trace of the clear pixel's yellow
    // would show up as red or green.
    EXPECT_THAT(At(50, 50), LooksLike(kBluePixel));
}

TEST_F(RenderTest, ShrunkArtIsAveraged)
{
    // One column in four is white, and a side of 0.125 packs eight texels into a screen pixel.
    // Picking single texels would give black or white; averaging them gives 255 / 4, about 64.
    Bitmap stripes{64, 64};
    for (int i = 0; i < 64 * 64; ++i) {
        stripes.pixels.push_back(i % 4 == 0 ? kWhitePixel : kBlackPixel);
    }
    AddAt<SpriteRenderer>({50, 50, 0}).SetSprite(SpriteOf(stripes, 0.125f));
    // Sides that do not halve evenly still make a whole chain of smaller pictures.
    const Pixel gray{200, 200, 200, 255};
    // An evenly gray picture stays the same gray at any size, so a missing or badly made level
    // would show as another colour.
    AddAt<SpriteRenderer>({20, 20, 0}).SetSprite(SpriteOf({37, 23, std::vector(37 * 23, gray)}, 0.125f));
    AddAt<SpriteRenderer>({80, 20, 0}).SetSprite(SpriteOf({3, 9, std::vector(27, gray)}, 0.5f));
    Shoot();
    EXPECT_THAT(At(50, 50), LooksLike(Pixel{64, 64, 64}));
    EXPECT_THAT(At(20, 20), LooksLike(gray));
    EXPECT_THAT(At(80, 20), LooksLike(gray));
}

TEST_F(RenderTest, PicturesUndrawnWhenReleasedAreDecodedAgainWhenShownAgain)
{
    // The file is later overwritten in green, so the colour on the screen tells whether the device
    // has used its stored copy or has read the file again.
    m_Temp.Write("art.png", Bitmap{1, 1, {kRedPixel}}.EncodePng());
    Assets::SetLocator(Assets::FolderLocator(m_Temp.Path()));
    auto sprite = std::make_shared<Sprite>(*Sprite::Whole(Assets::Load<Texture>("art.png")));
    sprite->pixelsPerUnit = 0.1f;
    SpriteRenderer& art = AddAt<SpriteRenderer>({50, 50, 0});
    art.SetSprite(sprite);
    // This quad has no texture and is tinted blue, so it shows whether the device's plain white
    // outlasts the releases.
    AddAt<Sketch>({}, [](DrawList& list) { list.AddQuad({{0, 0}, {10, 10}}, {}, Mat4(1), {.tint = {0, 0, 1}}); });
    const auto shoot = [&](bool isShown) {
        art.GetNode().SetActive(isShown);
        Shoot();
        return std::pair(At(50, 50), At(5, 5));
    };
    const std::pair red(kRedPixel, kBluePixel), green(kGreenPixel, kBluePixel);
    EXPECT_EQ(shoot(true), red);
    // The device keeps what it has decoded, also while it is not drawn.
    m_Temp.Write("art.png", Bitmap{1, 1, {kGreenPixel}}.EncodePng());
    EXPECT_EQ(shoot(false).second, kBluePixel);
    EXPECT_EQ(shoot(true), red);
    // Until a release comes with a frame that does not draw it. What that frame draws stays, and so does plain white.
    Device::ReleaseUndrawn();
    EXPECT_EQ(shoot(true), red);
    // The release works with the next frame. That is the one below, which does not draw the
    // picture and so gives it up; the frame after that reads the green file.
    Device::ReleaseUndrawn();
    EXPECT_EQ(shoot(false).second, kBluePixel);
    EXPECT_EQ(shoot(true), green);
}

TEST_F(RenderTest, PicturesWaitedForAreStoredAheadInWhatBusyFramesLeaveAndDecodedAgainOnceGivenUp)
{
    // Red rows above green ones, stored in bands of rows and a few smaller levels.
    constexpr int kWidth = 2048, kHeight = 1024, kFirstGreen = 1000;
    // Its bands of a quarter megabyte: 32 of the picture itself, then 8, 2 and 1 of its three smaller levels.
    constexpr int kBands = 32 + 8 + 2 + 1;
    const auto write = [&](Pixel above, Pixel below) {
        Bitmap image{kWidth, kHeight, {}};
        // At 4 bytes a pixel a row takes 8 KB, so a band holds 32 rows. Row 1000 falls inside the
        // last band, rows 992 to 1023, and the colour must change in the middle of it.
        image.pixels.resize(size_t{kWidth} * kHeight, above);
        std::fill(image.pixels.begin() + ptrdiff_t{kWidth} * kFirstGreen, image.pixels.end(), below);
        m_Temp.Write("big.png", image.EncodePng());
    };
    write(kRedPixel, kGreenPixel);
    Assets::SetLocator(Assets::FolderLocator(m_Temp.Path()));
    Surface surface;
    Device device;
    ScenePainter painter;
    const TexturePtr texture = Assets::Load<Texture>("big.png");
    // Shown at its own size, with its first green row just under the middle of the screen.
    auto sprite = std::make_shared<Sprite>(*Sprite::Whole(texture));
    sprite->pixelsPerUnit = 1;
    SpriteRenderer& art = AddAt<SpriteRenderer>({50, 50 + kFirstGreen - kHeight / 2, 0});
    art.SetSprite(sprite);
    art.GetNode().SetActive(false);
    // A busy frame's other work has spent all that storing ahead may take before it uploads.
    const auto upload = [&](bool isBusy) {
        const auto threadMs = [] {
            timespec now{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
            return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
        };
        // Spins until the thread has used 1 ms more of its own processor time than the allowance.
        // Sleeping would not do, as it uses hardly any.
        for (const double start = threadMs(); isBusy && threadMs() - start < Device::kStoreAheadMs + 1;) {
        }
        surface.MakeCurrent();
        device.Upload(painter.PaintFrame());
    };
    // Ready once decoded and stored whole.
    const auto uploadsUntilReady = [&](bool isBusy) {
        int uploads = 0;
        // The wait comes before each look at IsReady, so that decoding never costs extra frames. A
        // picture that never gets ready ends the loop at kBands + 2, which fails the checks on the
        // count.
        for (Background::WaitUntilIdle(); !texture->IsReady() && uploads <= kBands + 1; Background::WaitUntilIdle()) {
            upload(isBusy);
            ++uploads;
        }
        return uploads;
    };
    // The picture's colours above and below the band that holds its first green row, as drawn once it is shown.
    const auto shownPixels = [&] {
        art.GetNode().SetActive(true);
        upload(false);
        // Rows of a bitmap count downward, so these reads at 40 and 60 hit rows 990 and 1010 of
        // the picture, on either side of the first green row.
        const Bitmap shot = device.DrawToBitmap(painter.LastFrame());
        return std::pair(shot.At(50, 40), shot.At(50, 60));
    };
    // Busy frames still store: first its storage, then a band each.
    EXPECT_EQ(uploadsUntilReady(true), kBands + 1);
    EXPECT_EQ(shownPixels(), std::pair(kRedPixel, kGreenPixel));

    // A picture that is given up counts as unready at once and is decoded again, from its file, in the background.
    // Quiet frames store it in far fewer.
    art.GetNode().SetActive(false);
    // New colours in the file make it visible that the second round does not reuse the first
    // picture.
    write(kBluePixel, kWhitePixel);
    Device::ReleaseUndrawn();
    // The release needs this frame, in which the picture is not drawn, to take effect.
    upload(false);
    EXPECT_FALSE(texture->IsReady());
    // Without other work a frame may store many bands, so fewer than 43 / 2 = 21 frames must do.
    EXPECT_LT(uploadsUntilReady(false), kBands / 2);
    EXPECT_EQ(shownPixels(), std::pair(kBluePixel, kWhitePixel));
}

TEST_F(RenderTest, NamedPicturesAreGivenUpUnlessDrawnAndTheOthersStayStored)
{
    Assets::SetLocator(Assets::FolderLocator(m_Temp.Path()));
    Surface surface;
    Device device;
    ScenePainter painter;
    std::vector<TexturePtr> pictures;
    for (const char* name : {"named.png", "drawn.png", "other.png"}) {
        m_Temp.Write(name, Bitmap{1, 1, {kRedPixel}}.EncodePng());
        pictures.push_back(Assets::Load<Texture>(name));
    }
    const auto upload = [&] {
        surface.MakeCurrent();
        device.Upload(painter.PaintFrame());
    };
    // Decoding and storing are spread over frames. The limit of five turns a picture that never
    // gets ready into a failure at the assertion below and not an endless loop.
    for (int uploads = 0; uploads < 5 && !std::ranges::all_of(pictures, &Texture::IsReady); ++uploads) {
        Background::WaitUntilIdle();
        upload();
    }
    ASSERT_TRUE(std::ranges::all_of(pictures, &Texture::IsReady));
    AddAt<SpriteRenderer>({50, 50, 0}).SetSprite(Sprite::Whole(pictures[1]));
    // In the next frame the first picture is given up. The second is named too, but that frame
    // draws it, so it stays; the third is not named.
    Device::Release({pictures[0], pictures[1]});
    upload();
    EXPECT_THAT((std::array{pictures[0]->IsReady(), pictures[1]->IsReady(), pictures[2]->IsReady()}),
                ElementsAre(false, true, true));
}

TEST_F(RenderTest, KeptPicturesAreStoredUnaskedAndOutliveReleasesUntilLetGo)
{
    Assets::SetLocator(Assets::FolderLocator(m_Temp.Path()));
    Surface surface;
    Device device;
    ScenePainter painter;
    for (const char* name : {"kept.png", "other.png"}) {
        m_Temp.Write(name, Bitmap{1, 1, {kRedPixel}}.EncodePng());
    }
    const TexturePtr kept = Assets::Load<Texture>("kept.png");
    const TexturePtr other = Assets::Load<Texture>("other.png");
    const auto upload = [&](int count) {
        for (int i = 0; i < count; ++i) {
            Background::WaitUntilIdle();
            surface.MakeCurrent();
            device.Upload(painter.PaintFrame());
        }
    };
    // Nothing in the scene draws either picture, so being kept is what gets this one stored.
    Device::Keep({kept});
    upload(3);
    EXPECT_TRUE(kept->IsReady());
    // Loading alone does not get a picture stored.
    EXPECT_FALSE(other->IsReady());
    Device::ReleaseUndrawn();
    upload(1);
    EXPECT_TRUE(kept->IsReady());
    Device::Release({kept});
    upload(1);
    EXPECT_TRUE(kept->IsReady());
    // The new list replaces the old one, so an empty list lets go of the picture. The release
    // after it then works as on others.
    Device::Keep({});
    Device::ReleaseUndrawn();
    upload(1);
    EXPECT_FALSE(kept->IsReady());
}

// Sides are halved, rounding down but not below 1, until both are 1 or there are four levels. So
// 5x3 gives 2x1 and then 1x1, while 64x16 stops at 8x2.
TEST_F(RenderTest, PicturesBecomePremultipliedLevelsAlsoAhead)
{
    // The sides of a picture, and those of each level that a device keeps of it.
    const std::vector<std::pair<glm::ivec2, std::vector<glm::ivec2>>> cases{
        {{1, 1}, {{1, 1}}},
        {{5, 3}, {{5, 3}, {2, 1}, {1, 1}}},
        {{64, 16}, {{64, 16}, {32, 8}, {16, 4}, {8, 2}}},
        {{1, 8}, {{1, 8}, {1, 4}, {1, 2}, {1, 1}}},
    };
    const Pixel halfRed{255, 0, 0, 128};
    const Pixel clearGreen{0, 255, 0, 0};
    Assets::SetLocator(Assets::FolderLocator(m_Temp.Path()));
    for (const bool isAhead : {false, true}) {
        // The round without it has to come first, since the test does not switch decoding ahead
        // off again.
        if (isAhead) {
            Texture::DecodeAhead();
        }
        for (const auto& [sides, levelSides] : cases) {
            Bitmap image{sides.x, sides.y};
            for (int i = 0; i < sides.x * sides.y; ++i) {
                image.pixels.push_back(i % 2 ? clearGreen : halfRed);
            }
            // The round is part of the name, so the second round loads files of its own and not
            // textures from the first.
            const std::string name = fmt::format("{}/{}x{}.png", isAhead, sides.x, sides.y);
            m_Temp.Write(name, image.EncodePng());
            const TexturePtr texture = Assets::Load<Texture>(name);
            Background::WaitUntilIdle();
            EXPECT_TRUE(texture->IsReady()) << name;
            // A second device makes them anew.
            for (int device = 0; device < 2; ++device) {
                const std::vector<TextureLevel> levels = texture->TakeLevels();
                std::vector<glm::ivec2> made;
                std::ranges::transform(levels, std::back_inserter(made), [](auto& level) {
                    EXPECT_EQ(level.pixels.size(), level.width * level.height);
                    return glm::ivec2(level.width, level.height);
                });
                EXPECT_EQ(made, levelSides) << name;
                // Colours are multiplied by alpha: 255 * 128 / 255 = 128. A clear pixel becomes
                // zero in all channels, which keeps its green out of the smaller levels.
                EXPECT_EQ(levels[0].At(0, 0), (Pixel{128, 0, 0, 128})) << name;
                // With an even width the two kinds of pixel form columns, so a 2x2 square averages
                // two of each: (128 + 128 + 0 + 0) / 4 = 64.
                if (sides == glm::ivec2(64, 16)) {
                    EXPECT_EQ(levels[0].At(1, 0), Pixel{});
                    EXPECT_EQ(levels[1].At(0, 0), (Pixel{64, 0, 0, 64}));
                }
            }
        }
    }
    // The first 45 bytes still hold the header with the size, 33 bytes with the signature, so
    // loading succeeds and the damage comes out in decoding.
    m_Temp.Write("cut.png", Bitmap{1, 1, {kRedPixel}}.EncodePng().substr(0, 45));
    const TexturePtr cut = Assets::Load<Texture>("cut.png");
    Background::WaitUntilIdle();
    // A picture that cannot be decoded counts as ready, so that waiting for it ends. The error is
    // kept for the one who takes the levels.
    EXPECT_TRUE(cut->IsReady());
    EXPECT_THAT([&] { cut->TakeLevels(); }, testing::ThrowsMessage<SerializationError>(HasSubstr("cut.png")));
}

// Blocks of two 4x4 halves: red to blue with every pick, over alpha with eight steps (first) and with six steps,
// clear and opaque (second).
TEST(TextureBlocks, UnpackToTheirColoursAndAlpha)
{
    // Lays out the 16 bytes of a block, low bytes first: two alpha ends, 16 picks of 3 bits, two
    // colour ends and 16 picks of 2 bits.
    const auto block = [](uint8_t alpha0, uint8_t alpha1, uint64_t alphaPicks, uint32_t colorPicks) {
        std::vector<uint8_t> bytes{alpha0, alpha1};
        for (int i = 0; i < 6; ++i) {
            bytes.push_back(static_cast<uint8_t>(alphaPicks >> 8 * i));
        }
        for (const uint8_t byte : {0x00, 0xf8, 0x1f, 0x00}) { // red, then blue, in 5-6-5
            bytes.push_back(byte);
        }
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<uint8_t>(colorPicks >> 8 * i));
        }
        return bytes;
    };
    // Pixel i picks colour i % 4 and alpha i % 8.
    uint64_t alphaPicks = 0;
    uint32_t colorPicks = 0;
    for (int i = 0; i < 16; ++i) {
        // Pixel 9, for example, picks alpha 9 % 8 = 1 at bit 27 and colour 9 % 4 = 1 at bit 18.
        alphaPicks |= uint64_t(i % 8) << 3 * i;
        colorPicks |= uint32_t(i % 4) << 2 * i;
    }
    TextureLevel level;
    // A level of 7x3 still takes two whole blocks. The last column of the second and the bottom
    // row of both are dropped, which leaves 21 pixels.
    level.width = 7; // the second block is cut by the edge
    level.height = 3;
    level.blocks = block(210, 70, alphaPicks, colorPicks);
    std::ranges::copy(block(50, 100, alphaPicks, colorPicks), std::back_inserter(level.blocks));
    UnpackBlocks(level);
    EXPECT_TRUE(level.blocks.empty());
    ASSERT_EQ(level.pixels.size(), 21u);
    // Picks 0 and 1 are the two ends; 2 and 3 lie a third and two thirds of the way: 255 * 2 / 3 =
    // 170.
    const std::array colors{Pixel{255, 0, 0}, Pixel{0, 0, 255}, Pixel{170, 0, 85}, Pixel{85, 0, 170}};
    // The first end is the larger, so the six picks between go down in sevenths: (210 - 70) / 7 =
    // 20 a step.
    const std::array eightSteps{210, 70, 190, 170, 150, 130, 110, 90};
    // The first end is the smaller, so four picks lie between in fifths, (100 - 50) / 5 = 10 a
    // step, and the last two stand for 0 and 255.
    const std::array sixSteps{50, 100, 60, 70, 80, 90, 0, 255};
    for (int y = 0; y < level.height; ++y) {
        for (int x = 0; x < level.width; ++x) {
            // The index within the pixel's own block. At x 5, y 2 it is 2 * 4 + 1 = 9, which means
            // blue with the second block's alpha of 100.
            const int pick = y * 4 + x % 4;
            Pixel expected = colors[pick % 4];
            expected.a = static_cast<uint8_t>((x < 4 ? eightSteps : sixSteps)[pick % 8]);
            EXPECT_EQ(level.At(x, y), expected) << x << "," << y;
        }
    }
    // One block is 16 bytes, half of what a level of 7x3 needs, and must be refused.
    level.blocks.resize(16);
    EXPECT_THROW(UnpackBlocks(level), InvalidArgumentError);
}

// The content build's packer turns a page into blocks of the same look, padded so that every level is whole blocks;
// the device stores them as they are.
TEST_F(RenderTest, PagesPackedAsBlocksKeepTheirPlacesAndLook)
{
    // Neither side is a multiple of 4 or a power of two, so the page has to be padded, here to
    // 64x32. From column 30 on the alpha falls, down to 75 at column 36.
    Bitmap page{37, 21};
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            page.pixels.push_back({static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 12), 128,
                                   static_cast<uint8_t>(x < 30 ? 255 : 255 - (x - 30) * 30)});
        }
    }
    const std::filesystem::path png = m_Temp.Write("page.png", page.EncodePng());
    const std::filesystem::path packed = m_Temp.Path() / "page.blocks";
    // The tool reads the picture from its standard input and writes the blocks to its standard
    // output; the test goes on only if it exits with 0.
    ASSERT_EQ(std::system(fmt::format("'{}' < '{}' > '{}'", VANTOR_BLOCKS_TOOL, png.string(), packed.string()).c_str()),
              0);
    Assets::SetLocator(Assets::FolderLocator(m_Temp.Path()));
    const TexturePtr texture = Assets::Load<Texture>("page.blocks");
    EXPECT_EQ(texture->Size(), Vec2(64, 32));
    std::vector<TextureLevel> levels = texture->TakeLevels();
    std::vector<glm::ivec2> sides;
    for (TextureLevel& level : levels) {
        sides.emplace_back(level.width, level.height);
        // The levels arrive as blocks without pixels, and are unpacked here just to be compared.
        EXPECT_TRUE(level.pixels.empty());
        UnpackBlocks(level);
    }
    EXPECT_EQ(sides, (std::vector<glm::ivec2>{{64, 32}, {32, 16}, {16, 8}, {8, 4}}));
    const auto near = [](Pixel made, Pixel wanted) {
        return std::max({std::abs(made.r - wanted.r), std::abs(made.g - wanted.g), std::abs(made.b - wanted.b),
                         std::abs(made.a - wanted.a)}) <= 24; // where all four channels change in a block
    };
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            // The packed page is premultiplied, so the wanted colour is too, rounded to nearest.
            // At x 33 red is 198 and alpha 165, which gives 128.
            Pixel wanted = page.At(x, y);
            for (uint8_t* channel : {&wanted.r, &wanted.g, &wanted.b}) {
                *channel = static_cast<uint8_t>((*channel * wanted.a + 127) / 255);
            }
            EXPECT_PRED2(near, levels[0].At(x, y), wanted) << x << "," << y;
        }
    }
    // The padding beyond the page is clear.
    EXPECT_EQ(levels[0].At(63, 31), Pixel{});
    // This pixel averages columns 4 and 5 and rows 6 and 7 of the page: red (24 + 30) / 2 = 27,
    // green (72 + 84) / 2 = 78.
    EXPECT_PRED2(near, levels[1].At(2, 3), (Pixel{27, 78, 128, 255}));

    auto sprite = std::make_shared<Sprite>(*Sprite::Whole(texture));
    // At one unit a pixel the padded texture reaches from x 50 - 32 = 18 and up to y 50 + 16 = 66.
    sprite->pixelsPerUnit = 1;
    AddAt<SpriteRenderer>({50, 50, 0}).SetSprite(sprite);
    Shoot();
    // The page's top left pixel lies at (18, 65).
    for (const auto [x, y] : {std::pair{0, 0}, {5, 7}, {33, 20}, {36, 2}}) {
        // Over black, premultiplied colours appear just as they are stored, so the translucent
        // pixels can be compared without working out a blend.
        EXPECT_THAT(At(18 + x, 65 - y), LooksLike(levels[0].At(x, y))) << x << "," << y;
    }

    // Loading accepts the shortened file; the lack of data is reported when the levels are taken,
    // with the file's name.
    m_Temp.Write("cut.blocks", Assets::ReadBytes("page.blocks").substr(0, 40));
    const TexturePtr cut = Assets::Load<Texture>("cut.blocks");
    EXPECT_THAT([&] { cut->TakeLevels(); }, testing::ThrowsMessage<SerializationError>(HasSubstr("cut.blocks")));
}

TEST_F(RenderTest, AtlasSpritesKeepTheirPlacePivotAndBorder)
{
    // The sprite is the page's top right quarter: red in its four top rows, green below.
    Bitmap page{32, 32};
    for (int i = 0; i < 32 * 32; ++i) {
        page.pixels.push_back(i % 32 < 16 || i / 32 >= 16 ? kBluePixel : i / 32 < 4 ? kRedPixel : kGreenPixel);
    }
    m_Temp.Write("Art/page.png", page.EncodePng());
    m_Temp.Write("Art/AtlasCollection/X.asset", R"({"pages": ["Art/page.png"], "sprites": {"Art/UISprites/X/a/b.png":
        {"page": 0, "rect": [16, 0, 16, 16], "border": [2, 2, 2, 6], "pivot": [0, 0], "ppu": 1}}})");
    Assets::SetLocator(Assets::FolderLocator(m_Temp.Path()));
    // No file of this name has been written: the path is a key in the atlas, and the sprite's name
    // is the last part of it without the ending.
    const SpritePtr sprite = Assets::Load<Sprite>("Art/UISprites/X/a/b.png");
    EXPECT_EQ(sprite->name, "b");
    EXPECT_THROW(Assets::Load<Sprite>("Art/UISprites/X/c.png"), MissingKeyError);

    SpriteRenderer& flipped = AddAt<SpriteRenderer>({20, 20, 0});
    flipped.SetSprite(sprite);
    // The flip turns the sprite about its pivot, the bottom left corner at y 20, so it hangs down
    // from 20 to 4 with its red rows at the bottom.
    flipped.SetFlipY(true);
    SpriteRenderer& sliced = AddAt<SpriteRenderer>({50, 10, 0});
    sliced.SetSprite(sprite);
    // The sprite now spans y 10 to 90, but its top border of 6 rows keeps its size: red from 86 to
    // 90, green below. Plain stretching would make the red 80 * 4 / 16 = 20 units deep and colour
    // (70, 84) red.
    sliced.SetSize({40, 80});
    Shoot();
    EXPECT_EQ(flipped.WorldBounds().min, Vec3(20, 4, 0));
    EXPECT_EQ(flipped.WorldBounds().max, Vec3(36, 20, 0));
    EXPECT_THAT((std::array{At(28, 3), At(28, 5), At(28, 18)}), ElementsAre(kBlackPixel, kRedPixel, kGreenPixel));
    EXPECT_THAT((std::array{At(70, 90), At(70, 87), At(70, 84)}), ElementsAre(kBlackPixel, kRedPixel, kGreenPixel));
}

TEST_F(RenderTest, MalformedFilesAreNamed)
{
    const std::string png = Bitmap{1, 1, {kRedPixel}}.EncodePng();
    std::string huge = png;
    // Byte 16 of a PNG is the highest byte of its width, so the header now claims more than two
    // thousand million columns.
    huge[16] = '\x7f';
    const std::string atlasStart = R"({"pages": ["good.png"], "sprites": {"s": )";
    m_Temp.Write("good.png", png);
    Assets::SetLocator(Assets::FolderLocator(m_Temp.Path()));
    // The first argument carries no data; it lets the compiler work out which kind of asset to
    // load.
    const auto expectNamed = [&]<typename Kind>(std::type_identity<Kind>, const std::string& bytes) {
        m_Temp.Write("bad.file", bytes);
        EXPECT_THAT([] { Assets::Load<Kind>("bad.file"); }, testing::ThrowsMessage<Error>(HasSubstr("bad.file")))
            << bytes;
    };
    for (const std::string& bytes : {std::string(), std::string(40, 'x'), png.substr(0, 20), huge}) {
        expectNamed(std::type_identity<Texture>(), bytes);
    }
    // In turn: text that breaks off, a page number past the single page, and a rectangle without
    // width.
    for (const char* end : {"", R"({"page": 1, "rect": [0, 0, 1, 1]}}})", R"({"rect": [0, 0, 0, 1]}}})"}) {
        expectNamed(std::type_identity<Atlas>(), atlasStart + end);
    }
    // An unknown key is an error, so a misspelt setting does not pass unnoticed.
    expectNamed(std::type_identity<Material>(), R"({"grey": true})");

    // Damage behind the header shows only in drawing, which goes on and complains once.
    m_Temp.Write("cut.png", png.substr(0, 45));
    AddAt<SpriteRenderer>({50, 50, 0}).SetSprite(Assets::Load<Sprite>("cut.png"));
    AddSquare({10, 10, 0}, kGreenPixel);
    // Neither loading nor a step without a shot decodes the picture, so there is nothing to
    // complain about yet.
    Step();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    Shoot();
    Shoot();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cut.png")));
    EXPECT_EQ(At(10, 10), kGreenPixel);
}

TEST_F(RenderTest, ClipsAndMasksNestAndEndWithAFailedRenderer)
{
    AddAt<Sketch>({}, [](DrawList& list) {
        Mesh lowerLeft;
        // The triangle lets through what has x + y below 100. That keeps (80, 30) black, as 80 +
        // 30 = 110.
        lowerLeft.vertices = {{{0, 0, 0}}, {{100, 0, 0}}, {{0, 100, 0}}};
        lowerLeft.AddTriangle(0, 1, 2);
        Mesh square;
        square.AddQuad(kEverything, {{0, 0}, {1, 1}});
        // The upper texel is clear and the lower one white, so this mask passes the lower half of
        // the screen.
        const TexturePtr lowerHalf = Texture::FromBitmap({1, 2, {Pixel{}, kWhitePixel}});

        list.PushMask(lowerLeft, kIdentity, nullptr);
        list.AddQuad(kEverything, {}, kIdentity, {.tint = {1, 0, 0}});
        list.PushMask(square, kIdentity, lowerHalf.get());
        list.PushClip({{20, 0}, {100, 100}}, kIdentity);
        // Clips narrow each other: with the one above, x from 20 and y from 10 remain. The green
        // quad is thus cut off at (19, 30) and (30, 9) by the clips and at (30, 60) by the mask,
        // where the red one shows.
        list.PushClip({{0, 10}, {100, 100}}, kIdentity);
        list.AddQuad(kEverything, {}, kIdentity, {.tint = {0, 1, 0}});
        // Two masks and two clips are still open here. They must end with this renderer, or the
        // blue squares drawn next, one outside the clips and one outside the triangle, would be
        // cut away.
        throw Error("in mid-drawing");
    });
    AddSquare({5, 5, 0}, kBluePixel, 4);
    AddSquare({90, 90, 0}, kBluePixel, 4);
    Shoot();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("in mid-drawing")));
    EXPECT_EQ(At(30, 30), kGreenPixel);
    EXPECT_THAT((std::array{At(19, 30), At(30, 9), At(30, 60)}), testing::Each(kRedPixel));
    EXPECT_EQ(At(80, 30), kBlackPixel);
    EXPECT_THAT((std::array{At(5, 5), At(90, 90)}), testing::Each(kBluePixel));
}

TEST_F(RenderTest, ACoverageTextureIsDrawnAsItIsAfterEachChange)
{
    const auto coverage = Texture::ForCoverage(1, 1);
    auto sprite = std::make_shared<Sprite>(*Sprite::Whole(coverage));
    sprite->pixelsPerUnit = 1.0f / 10;
    AddAt<SpriteRenderer>({50, 50, 0}).SetSprite(sprite);
    for (const uint8_t value : std::array<uint8_t, 3>{UINT8_MAX, 0, UINT8_MAX}) {
        // The texture has been drawn before the second and third writes, so each must replace what
        // the device already holds.
        coverage->WriteCoverage(0, 0, 1, std::array{value});
        Shoot();
        EXPECT_THAT(At(50, 50), LooksLike(value ? kWhitePixel : kBlackPixel));
    }
}

TEST_F(RenderTest, BatchesAcrossTexturesButKeepsOverlapsInOrder)
{
    const std::array sprites{SpriteOf({1, 1, {kRedPixel}}, 8), SpriteOf({1, 1, {kGreenPixel}}, 4)};
    // Cells are 10 apart and the sprites at most 8 wide, so only the two within a cell overlap.
    // The tree alternates between red and green.
    for (int cell = 0; cell < 20; ++cell) { // half of them lie off the screen
        for (const SpritePtr& sprite : sprites) {
            AddAt<SpriteRenderer>({5 + cell * 10, 50, 0}).SetSprite(sprite);
        }
    }
    ScenePainter painter;
    // All red squares can go first and all green ones after them without changing the picture,
    // hence two batches. The ten cells on the screen give 10 * 2 sprites of 4 corners each.
    EXPECT_EQ(painter.PaintFrame().Batches().size(), 2u);
    EXPECT_EQ(painter.LastFrame().Vertices().size(), 10u * 2 * 4);

    // This red square lies over the green one of the first cell. Joining it to the earlier red
    // batch would hide it, so it has to be drawn after the green.
    AddAt<SpriteRenderer>({5, 50, 0}).SetSprite(sprites[0]);
    Shoot();
    EXPECT_THAT((std::array{At(5, 50), At(95, 50)}), ElementsAre(kRedPixel, kGreenPixel));
}

} // namespace
} // namespace Vantor
