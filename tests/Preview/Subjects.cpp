/*
 * Finds built assets by pattern, puts each into a fresh scene of the Studio and takes its
 * pictures. A template is read as JSON, stripped of behaviours that need the game, then
 * instantiated, arranged by the options and advanced to each requested time. Rigs are shown at
 * rest or at evenly spaced moments of their clips, and sprites are laid on the canvas one by one.
 * The game's libraries have to be loaded before templates, because stripping drops behaviours
 * whose class is not registered.
 */
#include "Preview/Subjects.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Rig.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Assets/Template.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RecyclingView.h"
#include "Preview/Studio.h"

#include <nlohmann/json.hpp>

#include <dlfcn.h>
#include <fnmatch.h>
#include <set>

namespace Vantor {
namespace {

namespace fs = std::filesystem;

constexpr int kSpriteTile = 160;
constexpr int kWorldTile = 320;
// With the sheet's gap of 2 a cell is 200 wide, so the 8 frames of a clip fill exactly one row, as
// long as no wider picture is on the sheet.
constexpr int kClipTile = 198;
constexpr int kClipFrames = 8; // one row of the sheet
constexpr Milliseconds kSettling = 20ms;

bool Fits(const std::string& pattern, const std::string& name)
{
    return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

// The asset paths that end in the pattern; at least one.
std::set<std::string> FindAssets(const std::string& pattern)
{
    // Directory order is unspecified; the set sorts the paths, which keeps the order of the
    // pictures the same from run to run.
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(Assets::PackagedFolder())) {
        if (Fits("*/" + pattern, entry.path())) {
            paths.insert(entry.path().lexically_relative(Assets::PackagedFolder()));
        }
    }
    if (paths.empty()) {
        throw MissingKeyError("No asset's path ends in \"" + pattern + "\"");
    }
    return paths;
}

// The game's logic cannot run without the game, so only what draws or lays out is kept.
void StripLogic(nlohmann::json& node)
{
    const auto isLogic = [](const nlohmann::json& behaviour) {
        const std::string name = behaviour.at("class");
        const ClassInfo* info = ClassRegistry::Find(name);
        // An unregistered class counts as logic, and this test must come first because info is
        // null then. ComponentAutoBindTool goes by name, whichever module it is in.
        return !info || name == "ComponentAutoBindTool" ||
               !(info->module == "Engine" || info->DerivesFrom<UIBehaviour>() || info->DerivesFrom<Renderer>());
    };
    if (node.contains("behaviours")) {
        std::erase_if(node["behaviours"].get_ref<nlohmann::json::array_t&>(), isLogic);
    }
    for (const char* list : {"children", "cells"}) {
        // Indexing adds a null for a missing list, and a null has no elements to loop over, so a
        // node without children or cells ends the recursion.
        for (nlohmann::json& child : node[list]) {
            StripLogic(child);
        }
    }
}

// Switches the nodes that the options name, and gives every list sample cells.
void Arrange(Node& root, const PreviewOptions& options)
{
    for (const Ref<Node>& node : root.GetAllInChildren<Node>(Search::IncludeInactive)) {
        const auto namesNode = [&](const std::string& pattern) { return Fits("*/" + pattern, node->Path()); };
        // Hiding wins over showing: a node named by both options ends up inactive. A node named by
        // neither keeps its state.
        node->SetActive((node->IsActive() || std::ranges::any_of(options.shown, namesNode)) &&
                        std::ranges::none_of(options.hidden, namesNode));
    }
    // The lists are looked up after the switching, so the search sees the activity that the
    // options left. The callback keeps a reference to the options, which must therefore outlive
    // the list.
    for (const Ref<RecyclingView>& list : root.GetAllInChildren<RecyclingView>()) {
        list->Init(options.cells, [list, &options](int) -> Ref<RecyclingCell> {
            RecyclingCell& cell = list->NewCell(list->FirstTemplateName());
            // A cell that is used again has been arranged already. The recursion also fills lists
            // that lie inside a cell.
            if (cell.IsFirstUse()) {
                Arrange(cell.GetNode(), options);
            }
            return cell;
        });
    }
}

void PlayWhereKnown(const Node& root, const std::string& clip)
{
    for (const Ref<Animator>& animator : root.GetAllInChildren<Animator>()) {
        if (animator->FindClip(clip)) {
            animator->Play(clip);
        }
    }
    // The two kinds of skeleton are searched for separately, and a generic lambda serves both. A
    // skeleton without the clip is left as it is.
    const auto play = [&clip](const auto& skeletons) {
        for (const auto& skeleton : skeletons) {
            if (skeleton->HasAnimation(clip)) {
                skeleton->SetAnimationName(clip);
            }
        }
    };
    play(root.GetAllInChildren<SkeletonRenderer>());
    play(root.GetAllInChildren<SkeletonGraphic>());
}

void ReportCutTexts(const Node& root)
{
    for (const Ref<Label>& label : root.GetAllInChildren<Label>()) {
        if (label->Block().Overflows(label->GetRect().Size())) {
            Log::Warning("\"{}\" does not fit {}", label->Text(), label->GetNode().Path());
        }
    }
}

int ScreenHeight(const PreviewOptions& options)
{
    int across = 0;
    int down = 0;
    if (std::sscanf(options.aspect.c_str(), "%2d:%2d", &across, &down) != 2 || across <= 0 || down <= 0) {
        throw FormatError("--aspect is two numbers, such as 9:20");
    }
    // Multiplying first keeps the precision: 750 wide at 9:20 gives 15000 / 9 = 1666, rounded
    // down.
    return options.width * down / across;
}

void ShootTemplate(Studio& studio, const std::string& path, const PreviewOptions& options)
{
    nlohmann::json tree = nlohmann::json::parse(Assets::ReadBytes(path));
    StripLogic(tree);
    // The class of the root decides where the template goes: a RectNode fills a screen on the
    // canvas, anything else gets a square tile in the world.
    const bool isOnCanvas = tree.at("class") == "RectNode";
    const int tile = options.tile ? options.tile : kWorldTile;
    studio.Begin(isOnCanvas ? options.width : tile, isOnCanvas ? ScreenHeight(options) : tile);

    Node& root = Instantiate(*Template::Parse(tree.dump()), isOnCanvas ? studio.Canvas() : studio.World());
    // The root is activated before Arrange, so that --hide still has the last word on it.
    root.SetActive(true);
    Arrange(root, options);
    PlayWhereKnown(root, options.clip);
    studio.Advance(kSettling);

    const bool isSeries = options.times.size() > 1;
    std::string name = isOnCanvas ? "" : root.Name();
    for (float now = 0; const float& time : options.times) {
        // The times count from the start, while Advance takes the step since the last picture: 0,
        // 0.5 and 1.2 advance by 0, 0.5 and 0.7. They must rise, since a negative step runs no
        // frames.
        studio.Advance(Seconds(time - std::exchange(now, time)));
        // The view is set once, at the first time, so that a series keeps one scale. Its smaller
        // share leaves room for movement.
        if (!isOnCanvas && &time == &options.times.front()) {
            name += fmt::format(" ({:.1f} in view)", studio.FrameWorld(options.pitch, isSeries ? 0.6f : 0.8f));
        }
        studio.Shoot(isSeries ? fmt::format("{} {} s", name, time) : name);
    }
    ReportCutTexts(root);
}

void ShootSprite(Studio& studio, const SpritePtr& sprite, int tile)
{
    constexpr float kShare = 0.78f;
    constexpr float kMostMagnification = 1.5f;
    studio.Begin(tile, tile);
    const Vec2 size = sprite->NativeSize();
    // In a tile of 160, a sprite 400 wide is scaled by 124.8 / 400 = 0.312. One 64 wide would get
    // 1.95 and is held at 1.5.
    const float scale = std::min(kMostMagnification, kShare * tile / std::max(size.x, size.y));
    auto& node = Node::Create<RectNode>(sprite->name, studio.Canvas());
    node.SetAnchors({0.5f, 0.55f}, {0.5f, 0.55f});
    node.SetSizeDelta(size);
    // Dividing by the canvas's factor makes the scale above count in pixels of the picture.
    node.SetLocalScale(Vec3(scale / studio.Canvas().Get<ScreenCanvas>()->ScaleFactor()));
    node.Add<Image>().SetSprite(sprite);
    studio.Shoot(sprite->name);
}

// The rig at rest; or, for each clip that is asked for, a row of its moments.
void ShootRig(Studio& studio, const std::string& path, const PreviewOptions& options)
{
    const bool isAtRest = options.clip.empty();
    const int tile = options.tile ? options.tile : isAtRest ? kWorldTile : kClipTile;
    studio.Begin(tile, tile);
    auto& skeleton = studio.World().Add<SkeletonRenderer>();
    skeleton.SetRig(Assets::Load<Rig>(path));
    // The camera is set by the pose at rest and stays there for all clips; their smaller share
    // leaves a margin for poses that reach further.
    studio.FrameWorld(0, isAtRest ? 0.8f : 0.55f);
    if (isAtRest) {
        studio.Shoot(Assets::NameOf(path));
    }
    for (const ClipPtr& clip : skeleton.Clips().clips) {
        // The pattern is tested in the loop's condition, so a clip that does not fit takes no
        // pictures.
        for (int frame = 0; frame < kClipFrames && Fits(options.clip, clip->name); ++frame) {
            // Dividing by 7 and not 8 puts the first frame at 0% and the last at 100%; the second
            // is at 14%.
            const float share = frame / (kClipFrames - 1.0f);
            skeleton.SetAnimation(clip->name, false);
            skeleton.Seek(share);
            studio.Shoot(fmt::format("{} {} {:.0f}%", Assets::NameOf(path), clip->name, share * 100));
        }
    }
}

} // namespace

void LoadGameLibraries()
{
    for (const auto& entry : fs::directory_iterator(Assets::PackagedFolder().parent_path() / "bin")) {
        const bool isGame = Fits("*/Hotfix*.dll", entry.path()) || Fits("*/libMain.Runtime.so", entry.path());
        // RTLD_NOW brings up missing symbols here, where dlerror can name them, and RTLD_GLOBAL
        // offers the symbols to libraries loaded later. The handles are not closed, so the code
        // stays loaded.
        if (isGame && !dlopen(entry.path().c_str(), RTLD_NOW | RTLD_GLOBAL)) {
            Log::Warning("{}", dlerror());
        }
    }
}

void ShootTemplates(Studio& studio, const std::string& pattern, const PreviewOptions& options)
{
    for (const std::string& path : FindAssets(pattern + std::string(kTemplateExtension))) {
        ShootTemplate(studio, path, options);
    }
}

void ShootRigs(Studio& studio, const std::string& pattern, const PreviewOptions& options)
{
    for (const std::string& path : FindAssets(pattern + ".rig")) {
        ShootRig(studio, path, options);
    }
}

void ShootSprites(Studio& studio, const std::string& pattern, const PreviewOptions& options)
{
    const std::string full = pattern.find('/') == pattern.npos ? pattern + "/*" : pattern;
    int count = 0;
    for (const std::string& collection : FindAssets("AtlasCollection/" + full.substr(0, full.find('/')) + ".asset")) {
        // The loop's own variable holds the atlas while its sprites are in use.
        for (const auto atlas = Assets::Load<Atlas>(collection); const auto& [path, sprite] : atlas->sprites) {
            if (Fits("*/UISprites/" + full + ".png", path)) {
                ShootSprite(studio, sprite, options.tile ? options.tile : kSpriteTile);
                ++count;
            }
        }
    }
    // A missing collection has thrown in FindAssets by now; this covers a collection in which no
    // sprite fits.
    if (count == 0) {
        throw MissingKeyError("No sprite fits \"" + pattern + "\"");
    }
}

} // namespace Vantor
