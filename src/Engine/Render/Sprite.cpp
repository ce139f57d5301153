/*
 * Turns asset paths into sprites, either a whole picture or a rectangle on an atlas page. A path
 * in the sprite folder is rewritten to that of its atlas, which the asset store loads. The atlas
 * file is first read into plain entries; each is then checked and placed on its page, and the
 * finished atlas is searched by full path. Sprites on one page share its texture.
 */
#include "Engine/Render/Sprite.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Readiness.h"

namespace Vantor {
namespace {

constexpr std::string_view kSpriteFolder = "UISprites/";
constexpr std::string_view kAtlasFolder = "AtlasCollection/";

// One sprite of an atlas file.
struct AtlasEntry {
    void Load(const Fields& fields)
    {
        fields.Read("page", page);
        fields.Read("rect", rect);
        fields.Read("border", sprite.border);
        fields.Read("pivot", sprite.pivot);
        fields.Read("ppu", sprite.pixelsPerUnit);
    }

    int page = 0;
    Vec4 rect{}; // x, y, width and height, in pixels from the top left
    Sprite sprite;
};

struct AtlasFile {
    void Load(const Fields& fields)
    {
        fields.Read("pages", pages);
        fields.Read("sprites", entries);
    }

    std::vector<TexturePtr> pages;
    std::map<std::string, AtlasEntry> entries;
};

SpritePtr Place(const std::string& path, const AtlasEntry& entry, const std::vector<TexturePtr>& pages)
{
    // A null page is refused as well, since the texture's size is needed below.
    if (entry.page < 0 || entry.page >= std::ssize(pages) || !pages[entry.page]) {
        throw SerializationError("The sprite " + path + " lies on no page");
    }
    auto sprite = std::make_shared<Sprite>(entry.sprite);
    sprite->name = Assets::NameOf(path);
    sprite->texture = pages[entry.page];
    sprite->pixelSize = {entry.rect.z, entry.rect.w};
    // Written as a negation so that NaN fails too; a zero would later be a divisor in Size or
    // InnerUv.
    if (!(sprite->pixelSize.x > 0 && sprite->pixelSize.y > 0 && sprite->pixelsPerUnit > 0)) {
        throw SerializationError("The sprite " + path + " has no size");
    }
    const Vec2 page = sprite->texture->Size();
    // The file counts rows from the top, texture coordinates from the bottom: on a page 100 high,
    // y 10 and height 20 give a corner at 70 and v from 0.7 to 0.9.
    const Vec2 corner{entry.rect.x, page.y - entry.rect.y - sprite->pixelSize.y};
    sprite->outerUv = {corner / page, (corner + sprite->pixelSize) / page};
    return sprite;
}

} // namespace

SpritePtr Sprite::Load(const std::string& path)
{
    const size_t folder = path.find(kSpriteFolder);
    if (folder == std::string::npos) {
        return Whole(Assets::Load<Texture>(path));
    }
    const size_t nameStart = folder + kSpriteFolder.size();
    // "A/UISprites/Shop/icon.png" leads to "A/AtlasCollection/Shop.asset". Without a further
    // slash, the whole rest of the path is taken as the atlas name.
    const std::string atlas = fmt::format("{}{}{}.asset", path.substr(0, folder), kAtlasFolder,
                                          path.substr(nameStart, path.find('/', nameStart) - nameStart));
    const SpritePtr sprite = Assets::Load<Atlas>(atlas)->Find(path);
    if (!sprite) {
        throw MissingKeyError("There is no sprite \"" + path + "\"");
    }
    // A copy, so that the asset store can tell when nobody uses it.
    return std::make_shared<Sprite>(*sprite);
}

SpritePtr Sprite::Whole(TexturePtr texture)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture->Name();
    sprite->pixelSize = texture->Size();
    sprite->texture = std::move(texture);
    return sprite;
}

Rect Sprite::InnerUv() const
{
    // With 50 pixels across u from 0 to 0.5, a left border of 10 moves the inner edge to 0.1.
    const Vec2 perPixel = outerUv.Size() / pixelSize;
    return {outerUv.min + Vec2(border.x, border.y) * perPixel, outerUv.max - Vec2(border.z, border.w) * perPixel};
}

std::shared_ptr<const Atlas> Atlas::Load(const std::string& path)
{
    AtlasFile file;
    ReadJsonAsset(path, file);
    auto atlas = std::make_shared<Atlas>();
    atlas->name = Assets::NameOf(path);
    for (const auto& [spritePath, entry] : file.entries) {
        atlas->sprites.emplace(spritePath, Place(spritePath, entry, file.pages));
    }
    // Moved only now, since Place reads the pages for each entry.
    atlas->pages = std::move(file.pages);
    return atlas;
}

bool Atlas::IsReady() const
{
    // A null page, which Place lets no sprite lie on, must not hold the atlas back.
    return AreAllReady(pages, [](const TexturePtr& page) { return !page || page->IsReady(); });
}

SpritePtr Atlas::Find(std::string_view path) const
{
    const auto found = sprites.find(path);
    return found == sprites.end() ? nullptr : found->second;
}

} // namespace Vantor
