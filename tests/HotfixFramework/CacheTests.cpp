/*
 * Covers sprites, materials and downloaded textures that are loaded once, shared between widgets
 * and dropped when unused, plus the frame animations that play from such collections. The fixture
 * writes small collections and creates an image and a sprite renderer, on which tests place
 * overlapping requests. Most checks concern timing: a load can end after the widget was given
 * something else, was reset or was destroyed, and a pooled collection can outlive its pictures in
 * graphics memory.
 */
#include "Engine/Core/Background.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Device.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/ScenePainter.h"
#include "Engine/Storage/Files.h"
#include "Engine/Window/Surface.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Caches/SetMaterialExtensions.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/Caches/SetTextureExtensions.h"
#include "HotfixFramework.Runtime/Widgets/SpriteAnimation.h"
#include "HotfixFramework.Runtime/Widgets/UISpriteAnimation.h"
#include "Support/GameEntryTest.h"

namespace Vantor {
namespace {

using SetSpriteExtensions::SetSpriteByName;

struct CacheTest : GameEntryTest {
    // A collection of the sprites "0" to "3".
    std::string WriteCollection(const std::string& name) const
    {
        // The entries are keyed by full sprite path and share page 0. The comma is put before each
        // entry but the first, which keeps the JSON valid.
        std::string sprites;
        for (const char* index : {"0", "1", "2", "3"}) {
            sprites += fmt::format(R"({}"{}": {{"page": 0, "rect": [0, 0, 1, 1]}})", sprites.empty() ? "" : ",",
                                   AssetUtility::UI::GetSpritePath(name, index));
        }
        return WriteAsset(AssetUtility::UI::GetSpriteCollectionPath(name),
                          R"({"pages": [")" + page + R"("], "sprites": {)" + sprites + "}}");
    }

    template <typename Widget>
    static Widget& Make(Ref<Node> parent = nullptr)
    {
        return Node::Create<RectNode>("Widget", parent).Add<Widget>();
    }

    template <typename Widget>
    static Widget& AddWithFields(Node& node, const std::string& json)
    {
        auto widget = std::make_unique<Widget>();
        // The settings are loaded before the widget joins the node, so it already has them when it
        // is added.
        ReadJson(json, [&](const FieldValue& fields) { widget->Load(Fields(fields.Json())); });
        return static_cast<Widget&>(node.Add(std::move(widget)));
    }

    // Members are initialised in this order, and each needs the one before: the picture is written
    // as the page, and the collections refer to the page.
    const std::string png = Bitmap{1, 1, {Pixel{}}}.EncodePng();
    const std::string page = WriteAsset("page.png", png);
    const std::string collectionA = WriteCollection("A"), collectionB = WriteCollection("B");
    Image& image = Make<Image>();
    SpriteRenderer& renderer = Make<SpriteRenderer>();
};

TEST_F(CacheTest, TheLatestRequestForAWidgetWins)
{
    Image& reset = Make<Image>();
    Image& destroyed = Make<Image>();
    // This loads B in advance. In the loop the older request for A therefore has to wait for a
    // load while the newer one for B need not, and A's late arrival must not replace sprite "2".
    SetSpriteByName(image, "B", "0");
    Step();
    for (const SetSpriteExtensions::Widget widget :
         std::initializer_list<SetSpriteExtensions::Widget>{image, renderer, reset, destroyed}) {
        SetSpriteByName(widget, "A", "1");
        SetSpriteByName(widget, "B", "2");
    }
    SetSpriteByName(reset, "A", "3");
    // Setting a sprite by hand also counts as the latest request, so the pending load must not
    // fill the widget again.
    reset.SetSprite(nullptr);
    SetSpriteByName(destroyed, "A", "3");
    // The loads requested for this widget end after it is gone.
    destroyed.GetNode().Destroy();
    Step(2);
    EXPECT_EQ(image.GetSprite()->name, "2");
    EXPECT_EQ(renderer.GetSprite()->name, "2");
    EXPECT_FALSE(reset.GetSprite());

    SetSpriteByName(image, "A", "missing");
    SetSpriteByName(renderer, "A", "missing");
    // For a name that the collection lacks, an image is cleared while a renderer keeps its old
    // sprite.
    EXPECT_FALSE(image.GetSprite());
    EXPECT_TRUE(renderer.GetSprite());
}

TEST_F(CacheTest, ACollectionIsDroppedOnlyAfterNoWidgetShowsIt)
{
    const ObjectPoolBase& pool = *GameEntry::ObjectPool().GetObjectPool("SpriteCollection");
    // The game's time stands still, so the pool's expiry must run on unscaled time.
    Time::SetScale(0);
    SetSpriteByName(image, "A", "0");
    Step();
    // The image moves from A to B, which leaves A without a user. After 150 s only B, still shown,
    // is in the pool.
    SetSpriteByName(image, "B", "0");
    Advance(150s);
    EXPECT_FALSE(pool.CanSpawn(collectionA));
    EXPECT_TRUE(pool.CanSpawn(collectionB));
}

TEST_F(CacheTest, AFailedLoadIsLoggedOnceAndTriedAgainLater)
{
    SetSpriteByName(image, "C", "0");
    SetSpriteByName(renderer, "C", "0");
    Step();
    // Both widgets wait for the same load, so its failure is logged once and not once per widget.
    EXPECT_EQ(TakeErrors().size(), 1);
    // The collection exists from here on, and the earlier failure must not be remembered.
    WriteCollection("C");
    const Task<> retry = SetSpriteExtensions::SetSpriteByNameAsync(image, "C", "1");
    Step();
    EXPECT_EQ(retry.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(image.GetSprite()->name, "1");
}

TEST_F(CacheTest, APooledCollectionWhosePicturesWereGivenUpIsShownOnceTheyAreStoredAgain)
{
    Surface surface;
    // The word "class" is needed because a function named Device hides the type of that name.
    // Before "::", as further down, functions are ignored and the plain name works.
    class Device device;
    ScenePainter painter;
    // Whether the sprite came within some frames, and its page was stored by then.
    const auto arrivesStored = [&] {
        for (int frame = 0; frame < 10 && !image.GetSprite(); ++frame) {
            Step();
            // Waiting for the background work makes the result independent of thread timing, so
            // ten frames are a firm limit.
            Background::WaitUntilIdle();
            surface.MakeCurrent();
            device.Upload(painter.PaintFrame());
        }
        return image.GetSprite() && image.GetSprite()->texture->IsReady();
    };
    SetSpriteByName(image, "A", "0");
    ASSERT_TRUE(arrivesStored());
    // This handle keeps the texture observable after the image has let go of its sprite.
    const TexturePtr page = image.GetSprite()->texture;

    // With no widget drawing the page, its stored picture can be released, although the collection
    // stays in the pool.
    image.SetSprite(nullptr);
    Device::ReleaseUndrawn();
    device.Upload(painter.PaintFrame());
    ASSERT_FALSE(page->IsReady());
    SetSpriteByName(image, "A", "1");
    // The collection is found at once, but its sprite is held back until the page is stored again;
    // otherwise the image would show a texture that is not ready.
    EXPECT_FALSE(image.GetSprite());
    EXPECT_TRUE(arrivesStored());
    EXPECT_EQ(image.GetSprite()->name, "1");
}

TEST_F(CacheTest, AMaterialReachesTheChildrenUnlessTheyAreResetMeanwhile)
{
    Image& child = Make<Image>(image.GetNode());
    Image& restored = Make<Image>(image.GetNode());
    SetMaterialExtensions::SetMaterial(image, WriteAsset("Gray.mat", R"({"gray": true})"), true);
    // This request comes while the gray material is still loading for the parent. When that
    // arrives, it must skip this child and still reach the other.
    SetMaterialExtensions::SetMaterialAsync(restored, "");
    Step();
    EXPECT_TRUE(image.GetMaterial() && child.GetMaterial());
    EXPECT_FALSE(restored.GetMaterial());
}

TEST_F(CacheTest, ADownloadedPictureIsShownCachedAndStored)
{
    using namespace SetTextureExtensions;
    RawImage &first = Make<RawImage>(), &second = Make<RawImage>(), &broken = Make<RawImage>();
    const std::string address = Http::FileUrl(m_Temp.Write("avatar.png", png));
    // The page downloads well but is no picture, so it is neither shown nor stored under its name.
    SetTextureByNetwork(broken, Http::FileUrl(m_Temp.Write("page.html", "<html>")), "page");
    // The request is withdrawn by the id that starting it returned, so the widget stays empty even
    // though the same address is loaded for another one.
    RemoveNetworkTexture(SetTextureByNetwork(second, address));
    SetTextureByNetwork(first, address, "avatar");
    ASSERT_TRUE(PumpUntil([&] { return first.GetTexture() != nullptr; }));
    EXPECT_FALSE(second.GetTexture() || broken.GetTexture() || GameEntry::TextureSet().HasFile("page"));

    // The result 0 means that no request was needed: the texture comes from the cache and is the
    // same object.
    EXPECT_EQ(SetTextureByNetwork(second, address), 0);
    EXPECT_EQ(second.GetTexture(), first.GetTexture());
    // The name given with the download is the key under which the picture is found in the store.
    SetTextureByFileSystem(broken, "avatar");
    EXPECT_TRUE(broken.GetTexture());
}

TEST_F(CacheTest, AFullStoreMovesIntoALargerOne)
{
    // The saves go past what the first store holds, and the one that overflows it must succeed
    // too.
    for (int i = 0; i < 65; ++i) {
        ASSERT_TRUE(GameEntry::TextureSet().SaveTexture(std::to_string(i), png));
    }
    // The oldest picture has to survive the move. The setting then names the new store, and the
    // old file is gone.
    EXPECT_TRUE(GameEntry::TextureSet().GetTextureFromFileSystem("0"));
    EXPECT_EQ(GameEntry::Setting().GetString("TextureFileSystemFullPath"), "TextureFileSystemNew");
    EXPECT_FALSE(Files::Exists(Device().PersistentFolder() / "TextureFileSystem.dat"));
}

TEST_F(CacheTest, FrameAnimationsWrapOrStopAtTheirEnds)
{
    // 60 frames a second / 20 pictures a second = 3 frames for each picture.
    constexpr int kFramesPerPicture = 3; // at 20 pictures a second
    auto& world = AddWithFields<SpriteAnimation>(
        renderer.GetNode(), R"({"fps": 20, "animations": [{"name": "walk", "collection": ")" + collectionA + R"("}]})");
    auto& ui =
        AddWithFields<UISpriteAnimation>(image.GetNode(), R"({"fps": 20, "collection": ")" + collectionA + R"("})");
    // Each string collects the name of the picture after every interval, with "!" where the
    // callback came.
    std::string inWorld, inForm;
    const auto watch = [&](int pictures) {
        for (int i = 0; i < pictures; ++i) {
            Step(kFramesPerPicture);
            inWorld += renderer.GetSprite()->name;
            inForm += image.GetSprite()->name;
        }
    };

    // Starting at 2 without a loop, the world shows 3, calls back and stays on 3. Reversed from 1
    // with a loop, it shows 0, calls back and wraps to 3, 2, 1, 0.
    world.Play("walk", false, 2, [&] { inWorld += '!'; });
    ui.Play([&] { inForm += '!'; });
    watch(5);
    world.PlayReverse("walk", true, 1, [&] { inWorld += '!'; });
    // The form's animation goes back from 3 through 2 and 1 to 0 and rests there. No "!" is
    // expected for this run.
    ui.PlayReverse([&] { inForm += '!'; });
    watch(5);
    EXPECT_EQ(inWorld, "3!33330!3210");
    EXPECT_EQ(inForm, "123!3321000");
}

} // namespace
} // namespace Vantor
