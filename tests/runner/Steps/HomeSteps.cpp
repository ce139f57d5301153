// Walking and working in the village.

#include "Engine/Animation/Rig.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Input/Input.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/YSortGroup.h"
#include "Engine/Text/Strings.h"
#include "Engine/UI/Selectable.h"
#include "Framework/Entity/EntityComponent.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Home/Buildings/BreathingLightEntity.h"
#include "HotfixBusiness/Home/Buildings/LumberlardEntity.h"
#include "HotfixBusiness/Home/Buildings/MillEntity.h"
#include "HotfixBusiness/Home/Buildings/TimberMillEntity.h"
#include "HotfixBusiness/Home/Character/PlayerEntity.h"
#include "HotfixBusiness/Home/Character/PlayerEntityManager.h"
#include "HotfixBusiness/Home/HomeManager.h"
#include "HotfixBusiness/Home/HomeScene.h"
#include "HotfixBusiness/Home/Peasants/PeasantEntity.h"
#include "HotfixBusiness/Home/Trees/TreeEntity.h"
#include "HotfixBusiness/Module/HomeModule.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"
#include "runner/Targets.h"
#include "runner/Village.h"
#include "runner/Vocabulary.h"

#include <fmt/ranges.h>

#include <filesystem>
#include <fstream>

namespace Vantor::Scenario {
namespace {

// Tolerance in the village's units, used twice: WalkTo takes the character as arrived within it,
// and NextCorner skips corners of the route that lie within it. Raising it ends walks further from
// their goal and also cuts corners earlier.
constexpr float kThere = 0.1f;
// Bounds one walk, and also the wait beside a tree once Gather has arrived there.
constexpr Seconds kLongestWalk = 60s;
// Bounds a whole Gather, which compares it with the clock between trees and not during a walk.
constexpr Seconds kLongestGathering = 300s;

// Precondition: the home's character exists, as the pointer is dereferenced here without a test.
// Conditions that have to answer while there is no character look at playerEntity, or at the
// result of CaptainFigure, before they come here.
PlayerEntity& Character()
{
    return *PlayerEntityManager::Instance().playerEntity;
}

// Has the precondition of Character(). The depth is dropped, so distances taken from this point
// are flat.
Vec2 Here()
{
    return Character().GetNode().Position();
}

std::string Describe(Vec2 point)
{
    return fmt::format("{:.2f} {:.2f}", point.x, point.y);
}

// The next corner of the way to `goal`.
Vec2 NextCorner(NavigationAgent& scout, Vec2 goal)
{
    // The scout is put back where the character stands on each call, so its route starts there and
    // follows him as he moves.
    scout.GetNode().SetPosition({Here(), 0});
    scout.SetDestination(goal);
    // A corner he already stands on gives no direction to steer in, so the first one further off
    // than kThere is taken. From 2 3 with the route 2 3, 2.05 3, 5 3 the answer is 5 3.
    const auto corner =
        std::ranges::find_if(scout.Route(), [](Vec2 point) { return glm::distance(point, Here()) > kThere; });
    // With no corner further off, or with an empty route, the goal itself is steered to.
    return corner == scout.Route().end() ? goal : *corner;
}

// Repeats one round, walk to the nearest tree and wait there for it to be cut, until the bag holds
// enough. Returns without moving when it already does, and throws when time or trees run out.
void Gather(Run& run, int wood)
{
    // Reads currentWoodCountReal, the same count that the condition `carried` judges. DescribeWood
    // and `home agrees` read currentWoodCount instead.
    const auto hasEnough = [&] { return Character().currentWoodCountReal >= wood; };
    const auto& trees = HomeManager::Instance().treeEntityList;
    // The deadline is a point on the run's clock, in whole seconds, and covers the rounds
    // together.
    const int64_t deadline = run.UnixTime() + ToInt(kLongestGathering.count());
    while (!hasEnough()) {
        // Tested once a round, so the last round may end after the deadline. The test for an empty
        // list has to come before the search below, as std::ranges::min needs at least one
        // element.
        if (run.UnixTime() > deadline || trees.empty()) {
            throw Error(fmt::format("the bag stays at {}", Character().currentWoodCountReal));
        }
        // Chosen anew each round, since the character has moved and the last tree may be down. The
        // distance is the straight line, not the length of the way around obstacles.
        const Ref<TreeEntity> tree = std::ranges::min(
            trees, {}, [](const auto& any) { return glm::distance(Vec2(any->GetNode().Position()), Here()); });
        // Ends the walk as well as the wait: the bag may fill, or the tree may go, before he
        // reaches it. The reference is tested before isTreeCut is asked of it.
        const auto isDone = [&] { return hasEnough() || !tree || tree->isTreeCut(); };
        WalkTo(run, tree->GetNode().Position(), isDone);
        // When the walk ended by arrival, this waits for the tree to be cut. The result is ignored
        // on purpose of the loop: after a wait that ran out, the next round picks the nearest tree
        // again, until the deadline stops it.
        run.AdvanceUntil(isDone, kLongestWalk);
    }
}

// A building that is not there holds 0, so the caller cannot tell it from an empty one. Goods
// other than wood, bread and planks throw.
double StockOf(const std::string& goods)
{
    const HomeManager& home = HomeManager::Instance();
    if (goods == "wood") {
        return home.LumberlardEntity ? home.LumberlardEntity->storedWoodCount : 0;
    }
    // Has to come before the choice below, which takes whatever is not bread for planks.
    if (goods != "bread" && goods != "planks") {
        throw Error("nothing stores " + goods);
    }
    // The mill and the sawmill are brought to their common type here, so one line can read the
    // stock of either.
    const Ref<BuildEntity> store = goods == "bread" ? Ref<BuildEntity>(home.millEntity) : home.timberMillEntity;
    return store ? store->curStoreNum : 0;
}

// The braces matter: they evaluate the two reads from left to right, so X is read before Y. As
// arguments in parentheses the order would be unspecified and the coordinates could be swapped.
// The other points read from words rely on this too.
const Step kWalk("walk X Y", "Steers the character with the stick to that point of the village, and lets go.",
                 [](Run& run, Words& words) { WalkTo(run, Vec2{words.Number(), words.Number()}); });

const Step kGather("gather N",
                   "Walks from tree to tree until the bag holds that much wood. Logs may still be in flight.",
                   [](Run& run, Words& words) { Gather(run, words.Int()); });

// The form is opened by a direct call, without a tap, so this step does not show that the cell can
// be touched.
const Step kOpenWorkForm("open work form ROW",
                         "Opens the places of the work of that row of Home_Work, which the cell of its kind opens.",
                         [](Run&, Words& words) {
                             UIExtension::OpenUIForm(UIFormId::UIHome_AppointForm,
                                                     HomeManager::GetHomeWorkInfoById(words.Int()));
                         });

// With the default distance, a character at 3.3 4.3 is near the point 3 4, being 0.42 away.
const Condition kAt("character at X Y [DISTANCE]", "The home's character is shown, that near (0.5) to the point.",
                    [](Run&, Words& words) {
                        const Vec2 point{words.Number(), words.Number()};
                        // The distance is optional and comes last, so an end of the words after
                        // the point means the default.
                        const double distance = words.IsEmpty() ? 0.5 : words.Number();
                        // The character is tested before Here() is called, which would otherwise
                        // dereference a null pointer.
                        return PlayerEntityManager::Instance().playerEntity
                                   ? Verdict{glm::distance(Here(), point) <= distance, Describe(Here())}
                                   : Verdict{false, "no character"};
                    });

// Whether a point of the village is drawn on the screen, below the bars at the top and above the controls at the foot,
// of those that stand above or below it: a figure beside the buttons of one side is not covered by them.
Verdict IsInView(Vec2 point)
{
    const Vec3 drawn = GameEntry::Camera().HomeCamera->WorldToScreenPoint({point, 0});
    // The bounds start as the whole height of the screen, measured upward from the foot. The loops
    // below can only narrow them, and a control that is missing leaves them as they are.
    float bottom = 0;
    float top = Screen::Size().y;
    // Gives the lower and upper edge of a control, or nothing when it is not found or does not
    // stand above or below the point.
    const auto spanOf = [&drawn](const char* target) -> std::optional<std::pair<float, float>> {
        const Ref<RectNode> rect = FindTarget(target).As<RectNode>();
        if (!rect) {
            return std::nullopt;
        }
        const Rect local = rect->LocalRect();
        const Vec2 min = rect->LocalToScreen(local.min);
        const Vec2 max = rect->LocalToScreen(local.max);
        // Compares sideways only: a control from 700 to 1000 across does not limit a point drawn
        // at 300.
        if (drawn.x < min.x || drawn.x > max.x) {
            return std::nullopt;
        }
        return std::pair{min.y, max.y};
    };
    // The lowest of the bars' lower edges becomes the upper bound.
    for (const char* bar : {"UIMainForm#PlayerInfo_Item", "UIMainForm#PropItem_Coin"}) {
        if (const auto span = spanOf(bar)) {
            top = std::min(top, span->first);
        }
    }
    // The highest of the controls' upper edges becomes the lower bound. With a control from 0 to
    // 300 over that column, a point drawn at 250 fails and one at 320 passes.
    for (const char* foot : {"UIMainForm#MainTaskItem_T", "UIMainForm#Rect_Right", "UIMainForm#Rect_Bottom"}) {
        if (const auto span = spanOf(foot)) {
            bottom = std::max(bottom, span->second);
        }
    }
    // The bounds found above are only vertical, so the sides need a test of their own.
    if (drawn.x < 0 || drawn.x > Screen::Size().x) {
        return Verdict{false, fmt::format("drawn at {:.0f} across, off the screen's sides", drawn.x)};
    }
    const float y = drawn.y;
    // The text gives the drawn height and both bounds in either case, so a failing verdict shows
    // which side was missed.
    return Verdict{y >= bottom && y <= top, fmt::format("drawn at {:.0f}, between {:.0f} and {:.0f}", y, bottom, top)};
}

const Condition kInView("in view X Y",
                        "That point of the village is drawn on the screen, between the bars at the top and the "
                        "controls above and below it at the foot.",
                        [](Run&, Words& words) { return IsInView({words.Number(), words.Number()}); });

// Where a box of the village, given from the origin of the shown entity whose template's path has the text, is drawn.
std::optional<Rect> DrawnOnScreen(const std::string& asset, Vec2 from, Vec2 to)
{
    // Kept in a local, as the iterator found below points into this list and is read after the
    // search. The first shown entity whose path has the text is taken, so the text should fit no
    // other.
    const auto entities = GameEntry::Entity().GetAllLoadedEntities();
    const auto entity = std::ranges::find_if(entities, [&asset](const Ref<EntityLogic>& any) {
        return any->Visible() && Contains(any->EntityAssetName(), asset);
    });
    if (entity == entities.end()) {
        return std::nullopt;
    }
    // The box is added to the entity's position as it stands; the entity's scale and rotation are
    // not applied. With the origin 10 5, the box -1 0 to 1 2 becomes 9 5 to 11 7.
    const Vec2 origin = (*entity)->GetNode().Position();
    const Camera& camera = *GameEntry::Camera().HomeCamera;
    const Vec2 a = camera.WorldToScreenPoint({origin + from, 0});
    const Vec2 b = camera.WorldToScreenPoint({origin + to, 0});
    // Sorted by axis, so the two corners may be given in any order and the rectangle still has its
    // smaller corner first, as the overlap tests expect.
    return Rect{glm::min(a, b), glm::max(a, b)};
}

// Where the buttons of the main form and its bars are drawn, each with its path. A backdrop that takes the taps around
// the form is no control here.
std::vector<std::pair<Rect, std::string>> MainFormControls()
{
    // Null while the main form is not found. The list of buttons is then empty, and the bars are
    // still looked up.
    const Ref<Node> form = FindTarget("UIMainForm");
    std::vector<Ref<RectNode>> controls;
    for (const Ref<Button>& button : form ? form->GetAllInChildren<Button>() : std::vector<Ref<Button>>{}) {
        controls.emplace_back(&button->GetRect());
    }
    // The bars are added by name, as the search for buttons does not find a control that is none.
    // One that is missing goes in as null and is dropped in the loop below.
    for (const char* bar : {"UIMainForm#PlayerInfo_Item", "UIMainForm#PropItem_Coin"}) {
        controls.push_back(FindTarget(bar).As<RectNode>());
    }
    std::vector<std::pair<Rect, std::string>> places;
    for (const Ref<RectNode>& control : controls) {
        if (!control) {
            continue;
        }
        const Rect local = control->LocalRect();
        const Vec2 a = control->LocalToScreen(local.min);
        const Vec2 b = control->LocalToScreen(local.max);
        const Rect place{glm::min(a, b), glm::max(a, b)};
        // A backdrop is told by its size: it reaches all four edges of the screen, give or take
        // one unit. On a screen of 1080 by 1920, a button from 0.5 0.5 to 1079.5 1919.5 is one,
        // and a button from 0 0 to 1080 300 is not. Kept in the list, it would overlap whatever is
        // drawn on the screen, and ControlOver would name it each time.
        const bool isBackdrop = glm::all(glm::lessThanEqual(place.min, Vec2{1})) &&
                                glm::all(glm::greaterThanEqual(place.max, Screen::Size() - 1.0f));
        if (!isBackdrop) {
            // The path goes along so that a verdict can say which control is in the way.
            places.emplace_back(place, control->Path());
        }
    }
    return places;
}

// The control of the main form that is drawn over that part of the screen, if any.
std::optional<std::string> ControlOver(const Rect& drawn)
{
    // Gathers the controls afresh on each call, so the answer fits the form as it stands now. The
    // first overlap is returned; buttons come before bars, and further ones are not reported.
    for (const auto& [place, path] : MainFormControls()) {
        if (drawn.Overlaps(place)) {
            return path;
        }
    }
    return std::nullopt;
}

// Judges overlap with controls and nothing else: a box beyond the screen's edge is not a fault
// here.
const Condition kClear("clear TEMPLATE X Y X Y",
                       "That box, from the origin of the shown village entity whose template's path has the text, is "
                       "drawn under no button of the main form and none of its bars.",
                       [](Run&, Words& words) {
                           // The words are read into locals one statement after the other, which
                           // keeps them in the order of the pattern.
                           const std::string asset = words.Text();
                           const Vec2 from{words.Number(), words.Number()};
                           const Vec2 to{words.Number(), words.Number()};
                           const std::optional<Rect> drawn = DrawnOnScreen(asset, from, to);
                           // An entity that is not shown fails the condition, so a misspelt
                           // template cannot pass as uncovered.
                           if (!drawn) {
                               return Verdict{false, asset + " is not shown"};
                           }
                           if (const auto control = ControlOver(*drawn)) {
                               return Verdict{false, "it is drawn under " + *control};
                           }
                           return Verdict{true, "it is drawn under no control"};
                       });

// Turns a box of the village into the screen's units, in which Sight, ControlOver and the
// rectangles of the form's nodes are given. Boxes have to pass through here before they are
// compared with those; trees and plots are compared with each other without it.
Rect ScreenRect(const Rect& world)
{
    const Camera& camera = *GameEntry::Camera().HomeCamera;
    const Vec2 a = camera.WorldToScreenPoint({world.min, 0});
    const Vec2 b = camera.WorldToScreenPoint({world.max, 0});
    return Rect{glm::min(a, b), glm::max(a, b)};
}

// Nothing comes back when the child is missing, has no sprite renderer, or its renderer is not
// running or has no sprite. The colour is not looked at, so a sprite faded to nothing still has a
// box.
std::optional<Rect> DrawnSprite(const Node& entity, std::string_view path)
{
    const Ref<Node> node = entity.Find(path);
    const Ref<SpriteRenderer> sprite = node ? node->Get<SpriteRenderer>() : nullptr;
    if (!sprite || !sprite->IsRunning() || !sprite->GetSprite()) {
        return std::nullopt;
    }
    const Bounds bounds = sprite->WorldBounds();
    return Rect{Vec2(bounds.min), Vec2(bounds.max)};
}

// The picture of a standing tree, part by part, in the village's units; nothing for one that is not drawn.
std::vector<Rect> PartsOf(const TreeEntity& tree)
{
    // Standing here means shown with a running skeleton that has a rig; isTreeCut is not asked. An
    // invisible tree is sorted out before its children are searched.
    const Ref<SkeletonRenderer> skeleton = tree.Visible() ? tree.GetNode().GetInChildren<SkeletonRenderer>() : nullptr;
    if (!skeleton || !skeleton->IsRunning() || !skeleton->GetRig()) {
        return {};
    }
    // One box for each part, not one around the whole tree, so that the empty space beside a trunk
    // does not count as tree.
    return DrawnParts(*skeleton);
}

// The pictures of the standing trees, part by part, in the village's units.
std::vector<Rect> TreeParts()
{
    // Joins the parts of the trees into one list, which loses the tree a part belongs to. Callers
    // that have to name or pick a tree use PartsOf instead.
    std::vector<Rect> parts;
    for (const Ref<TreeEntity>& tree : HomeManager::Instance().treeEntityList) {
        if (tree) {
            std::ranges::copy(PartsOf(*tree), std::back_inserter(parts));
        }
    }
    return parts;
}

// What a player reads or must reach in the village: the frames of the guide lights, the arrows that point at them, the
// counts of wood paid below them and the pads of the buildings, in the village's units.
struct Plot {
    // Begins the fault's sentence, so it reads as its subject, such as "the pad of" a building.
    std::string name;
    // Has to pass through ScreenRect before it is compared with controls or the screen's edge.
    Rect world;
    bool isFrame = false;
    bool isArrow = false;
    // The arrow carries it as well. Pads leave it empty, so picking plots by a light's name drops
    // them.
    std::string light; // the guide light's name, which is its building's type, for a frame and its count
};

// Takes a new list on each call, as frames fold and buildings change while the run goes on.
// Entities that are not visible give no plots.
std::vector<Plot> ShownPlots()
{
    std::vector<Plot> plots;
    for (const Ref<EntityLogic>& entity : GameEntry::Entity().GetAllLoadedEntities()) {
        if (!entity->Visible()) {
            continue;
        }
        const std::string& asset = entity->EntityAssetName();
        const Node& node = entity->GetNode();
        // One light gives up to three plots, each looked up by itself, so a light whose frame has
        // folded may give its arrow alone.
        if (Contains(asset, "Player/Frame01")) {
            if (const auto frame = DrawnSprite(node, "Frame")) {
                plots.push_back({"the frame " + node.Name(), *frame, true, false, node.Name()});
            }
            if (const auto arrow = DrawnSprite(node, "ArrowTf/Arrow")) {
                plots.push_back({"the arrow of the frame " + node.Name(), *arrow, false, true, node.Name()});
            }
            if (const auto count = DrawnSprite(node, "Payment/Back")) {
                plots.push_back({"the count of the frame " + node.Name(), *count, false, false, node.Name()});
            }
        } else if (Contains(asset, "/Home/build/")) {
            // Buildings without a drawn child named Pad are passed over.
            if (const auto pad = DrawnSprite(node, "Pad")) {
                // The name is the file's name without folder and ending. The members left out take
                // their defaults: no frame, no arrow, no light.
                plots.push_back({"the pad of " + std::filesystem::path(asset).stem().string(), *pad});
            }
        }
    }
    return plots;
}

// Passes when there are no faults, which includes having had nothing to judge: the text then reads
// "0 judged". A condition that needs something to be shown has to add its own fault for that, as
// JudgeLight does.
Verdict Listed(const std::vector<std::string>& faults, size_t judged)
{
    return Verdict{faults.empty(),
                   faults.empty() ? fmt::format("{} judged", judged) : fmt::format("{}", fmt::join(faults, "; "))};
}

const Condition
    kApartFromTrees("plots apart from trees",
                    "No pad of a building, which a tree in front would hide, and no count of the wood paid "
                    "toward a level, which a tree behind would muddle, lies where a standing tree is drawn.",
                    [](Run&, Words&) {
                        // Both lists are in the village's units, so they are compared without the
                        // camera, and the verdict also covers what is off the screen.
                        const std::vector<Plot> plots = ShownPlots();
                        const std::vector<Rect> trees = TreeParts();
                        std::vector<std::string> faults;
                        for (const Plot& plot : plots) {
                            const auto overlaps = [&](const Rect& part) { return part.Overlaps(plot.world); };
                            // Frames and arrows are let through. They still count in the number
                            // that a passing verdict reports.
                            if (!plot.isFrame && !plot.isArrow && std::ranges::any_of(trees, overlaps)) {
                                faults.push_back(plot.name + " lies where a tree is drawn");
                            }
                        }
                        return Listed(faults, plots.size());
                    });

// The screen above the panel at its foot: what lies wholly behind that panel is out of sight, as what lies off the
// screen.
Rect Sight()
{
    // Starts as the whole screen, and stays so when the panel is not found.
    Rect screen{Vec2(0), Screen::Size()};
    if (const Ref<RectNode> foot = FindTarget("UIMainForm#Rect_Bottom").As<RectNode>()) {
        const Rect local = foot->LocalRect();
        // The higher of the two corners is the panel's upper edge, and becomes the lower bound.
        // With that edge at 300 on a screen of 1080 by 1920, sight runs from 0 300 to 1080 1920.
        screen.min.y = std::max(foot->LocalToScreen(local.min).y, foot->LocalToScreen(local.max).y);
    }
    return screen;
}

// What keeps a plot that is drawn in sight from being read: the screen's edge or a control of the main form over it.
std::optional<std::string> FaultOf(const Plot& plot, const Rect& drawn, const Rect& sight)
{
    // Touching the edge still counts as whole. As callers pass Sight(), the edge meant by the
    // message may also be the upper edge of the panel at the foot.
    const bool isWhole =
        glm::all(glm::greaterThanEqual(drawn.min, sight.min)) && glm::all(glm::lessThanEqual(drawn.max, sight.max));
    if (!isWhole) {
        return plot.name + " is cut by the screen's edge";
    }
    // Reached only by plots that are whole, so one plot gives one fault at most, and the edge is
    // named before a control.
    if (const auto control = ControlOver(drawn)) {
        return plot.name + " is drawn under " + *control;
    }
    return std::nullopt;
}

// Whether each plot is drawn whole and uncovered, or out of sight.
Verdict JudgePlots()
{
    // Taken once for the pass, as no frame runs between the plots and the form cannot move
    // meanwhile.
    const Rect sight = Sight();
    const std::vector<Plot> plots = ShownPlots();
    std::vector<std::string> faults;
    for (const Plot& plot : plots) {
        const Rect drawn = ScreenRect(plot.world);
        // Plots wholly out of sight are no fault. With sight starting at 300, a plot from 100 to
        // 250 high is skipped, one from 250 to 400 is cut by the edge, and one from 320 to 400
        // goes on to the controls.
        if (!drawn.Overlaps(sight)) {
            continue;
        }
        if (auto fault = FaultOf(plot, drawn, sight)) {
            faults.push_back(std::move(*fault));
        }
    }
    // The number reported includes the plots that were skipped as out of sight.
    return Listed(faults, plots.size());
}

// Whether the frame of that guide light and the count below it are drawn whole and uncovered, also by the nodes named,
// such as the parts of a form that stands over the village.
Verdict JudgeLight(const std::string& light, const std::vector<std::string>& over)
{
    // Stricter than JudgePlots: there is no way out for a plot that is out of sight, which FaultOf
    // reports as cut.
    const Rect sight = Sight();
    std::vector<Plot> plots = ShownPlots();
    // Leaves the frame, the arrow and the count of this one light.
    std::erase_if(plots, [&light](const Plot& plot) { return plot.light != light; });
    std::vector<std::string> faults;
    // Asks for the frame first and the count second. Without this a light that is not shown would
    // leave no plots and pass. A missing arrow is no fault, but one that is drawn is judged with
    // the rest.
    for (const bool isFrame : {true, false}) {
        if (std::ranges::none_of(plots,
                                 [isFrame](const Plot& plot) { return !plot.isArrow && plot.isFrame == isFrame; })) {
            faults.push_back(fmt::format("the {} of the frame {} is not shown", isFrame ? "picture" : "count", light));
        }
    }
    for (const Plot& plot : plots) {
        const Rect drawn = ScreenRect(plot.world);
        if (auto fault = FaultOf(plot, drawn, sight)) {
            faults.push_back(std::move(*fault));
            // A plot that already has a fault is not compared with the named nodes, which keeps it
            // to one line in the verdict.
            continue;
        }
        for (const std::string& target : over) {
            const Ref<RectNode> node = FindTarget(target).As<RectNode>();
            // A node that is not found is a fault, not a node that covers nothing. A passing
            // verdict therefore means that the named nodes were there to be compared.
            if (!node) {
                faults.push_back(target + " is not shown");
                continue;
            }
            const Rect local = node->LocalRect();
            const Vec2 a = node->LocalToScreen(local.min);
            const Vec2 b = node->LocalToScreen(local.max);
            if (drawn.Overlaps(Rect{glm::min(a, b), glm::max(a, b)})) {
                faults.push_back(plot.name + " is drawn under " + target);
            }
        }
    }
    return Listed(faults, plots.size());
}

const Condition kPlotsClear("plots clear",
                            "Each frame of a guide light, its arrow, the count of wood paid below it and each pad of a "
                            "building is drawn wholly on the screen above the panel at its foot, under no button of "
                            "the main form and none of its bars, or wholly out of that sight.",
                            [](Run&, Words&) { return JudgePlots(); });

// The shown entity of the village whose template is named so, or so with a level after it.
Ref<EntityLogic> ShownEntity(std::string_view folder, std::string_view name)
{
    for (const Ref<EntityLogic>& entity : GameEntry::Entity().GetAllLoadedEntities()) {
        const std::string& asset = entity->EntityAssetName();
        // The template is compared by its bare file name, so the folder has to be given
        // separately.
        const std::string stem = std::filesystem::path(asset).stem().string();
        // The underscore keeps longer names apart: "mill" fits mill and mill_2, but not millstone.
        // The first fitting entity is returned, whatever its level.
        if (entity->Visible() && Contains(asset, folder) &&
            (stem == name || stem.starts_with(fmt::format("{}_", name)))) {
            return entity;
        }
    }
    return nullptr;
}

// Declared ahead because PictureOf calls it, while its definition stands further down beside the
// conditions on the captain.
std::optional<Rect> CaptainFigure();

// What a guide in the village speaks of, as it is drawn, part by part, in the village's units: "frame KIND", the frame
// of the spot of that kind of building with its arrow and the count of wood paid below it; "pad BUILDING"; "field";
// "tree X Y", the standing tree nearest that point; or "captain", whom it sends there. Nothing when it is not shown; a
// light whose frame has folded to its arrow shows no part.
std::optional<std::vector<Rect>> PictureOf(Words& words, std::string& name)
{
    // Reads the kind and then the words that belong to it, and sets `name` before the lookup, so
    // that the caller can name a thing that turns out not to be shown.
    const std::string what = words.Text();
    // Two empty answers differ here. No value means that the thing is not shown, which fails the
    // condition; a value with no parts means that it is shown but has nothing to cover, which
    // passes.
    std::optional<std::vector<Rect>> parts;
    // May be called only once `parts` holds a list; the branches do that with emplace() first.
    const auto add = [&parts](const Node& node, std::string_view path) {
        if (const auto sprite = DrawnSprite(node, path)) {
            parts->push_back(*sprite);
        }
    };
    if (what == "frame") {
        const std::string kind = words.Text();
        name = "the frame " + kind;
        const auto& lights = HomeManager::Instance().breathingLightEntities;
        // The entry can be absent, null or invisible, and in these cases `parts` stays without a
        // value.
        if (const auto light = lights.find(kind); light != lights.end() && light->second && light->second->Visible()) {
            parts.emplace();
            add(light->second->GetNode(), "Frame");
            add(light->second->GetNode(), "Payment/Back");
            // The arrow counts only beside a drawn frame or count. A light folded to its arrow
            // thus keeps an empty list, and no target can lie over it.
            if (!parts->empty()) {
                add(light->second->GetNode(), "ArrowTf/Arrow");
            }
        }
    } else if (what == "pad") {
        const std::string building = words.Text();
        name = "the pad of " + building;
        if (const Ref<EntityLogic> entity = ShownEntity("/Home/build/", building)) {
            parts.emplace();
            add(entity->GetNode(), "Pad");
        }
    } else if (what == "field") {
        name = "the field";
        // The field is the whole entity, so the running sprites among its children are collected
        // without naming them.
        if (const Ref<EntityLogic> field = ShownEntity("/Home/build/", "farmland")) {
            parts.emplace();
            for (const Ref<SpriteRenderer>& sprite : field->GetNode().GetAllInChildren<SpriteRenderer>()) {
                if (sprite->IsRunning() && sprite->GetSprite()) {
                    const Bounds bounds = sprite->WorldBounds();
                    parts->push_back({Vec2(bounds.min), Vec2(bounds.max)});
                }
            }
        }
    } else if (what == "tree") {
        const Vec2 point{words.Number(), words.Number()};
        name = "the tree nearest " + Describe(point);
        // Searched over trees that are drawn, so a nearer one without a picture does not hide the
        // next.
        std::optional<std::vector<Rect>> nearest;
        float nearestDistance = 0;
        for (const Ref<TreeEntity>& tree : HomeManager::Instance().treeEntityList) {
            const std::vector<Rect> drawn = tree ? PartsOf(*tree) : std::vector<Rect>{};
            // The 0 for a tree without parts only fills the place: the test below asks for parts
            // first and never uses it. It also avoids reading the position of a null tree.
            const float distance = drawn.empty() ? 0 : glm::distance(Vec2(tree->GetNode().Position()), point);
            // The first drawn tree is taken whatever its distance, so nearestDistance needs no
            // large starting value. Of two equally near trees the earlier in the list stays.
            if (!drawn.empty() && (!nearest || distance < nearestDistance)) {
                nearest = drawn;
                nearestDistance = distance;
            }
        }
        // Without a drawn tree this hands on the missing value, which reads as not shown.
        parts = nearest;
    } else if (what == "captain") {
        name = "the captain";
        if (const std::optional<Rect> figure = CaptainFigure()) {
            parts = std::vector<Rect>{*figure};
        }
    } else {
        // An unknown kind is a mistake in the script, so it throws instead of giving a verdict
        // that could change later.
        throw FormatError("frame KIND, pad BUILDING, field, tree X Y or captain is missing");
    }
    return parts;
}

const Condition kOffVillage("off village TARGET frame KIND|pad BUILDING|field|tree X Y|captain",
                            "Both are shown, and the node lies over no part of that picture of the village: the frame "
                            "of the spot of that kind of building with its arrow and the count below it, the pad of "
                            "that building, the field, the standing tree nearest the point, or the captain's figure.",
                            [](Run&, Words& words) {
                                // The target comes first in the pattern and has to be read before
                                // PictureOf, which takes the words after it.
                                const std::string target = words.Text();
                                std::string name;
                                const std::optional<std::vector<Rect>> parts = PictureOf(words, name);
                                const Ref<RectNode> over = FindTarget(target).As<RectNode>();
                                // Both have to be shown, or a missing one would pass as lying
                                // apart. When both are missing, the target is the one named.
                                if (!over || !parts) {
                                    return Verdict{false, (over ? name : target) + " is not shown"};
                                }
                                const Rect local = over->LocalRect();
                                const Vec2 a = over->LocalToScreen(local.min);
                                const Vec2 b = over->LocalToScreen(local.max);
                                const Rect place{glm::min(a, b), glm::max(a, b)};
                                for (const Rect& part : *parts) {
                                    // The target's box is already in the screen's units, so each
                                    // part is brought there before the two are compared. The first
                                    // overlap ends the search.
                                    if (const Rect drawn = ScreenRect(part); place.Overlaps(drawn)) {
                                        return Verdict{false,
                                                       fmt::format("it lies over {}: {} to {}, the part {} to {}", name,
                                                                   Describe(place.min), Describe(place.max),
                                                                   Describe(drawn.min), Describe(drawn.max))};
                                    }
                                }
                                return Verdict{true, fmt::format("it lies over no part of {}", name)};
                            });

const Condition kLightInSight("light NAME in sight [TARGET...]",
                              "The frame of that guide light (named by its building's type, such as 11 for the "
                              "lumberyard), its arrow and the count of wood paid below it are drawn wholly on the "
                              "screen above the panel at its foot, under no button of the main form and none of its "
                              "bars, and under none of the targets.",
                              [](Run&, Words& words) {
                                  const std::string light = words.Text();
                                  // The name stands in the middle of the pattern, so the words
                                  // after it have to be taken by hand. Left in place, they would
                                  // be read as targets.
                                  if (!words.Take("in sight")) {
                                      throw FormatError("\"in sight\" is missing");
                                  }
                                  std::vector<std::string> over;
                                  // The remaining words are targets; with none, only the main form
                                  // and the edge of sight are judged.
                                  while (!words.IsEmpty()) {
                                      over.push_back(words.Text());
                                  }
                                  return JudgeLight(light, over);
                              });

// Where the dust of a build's puff is born now, in the village's units: the box of its emitter.
std::optional<Rect> PuffBirthplace()
{
    for (const Ref<EntityLogic>& entity : GameEntry::Entity().GetAllLoadedEntities()) {
        if (!entity->Visible() || !Contains(entity->EntityAssetName(), "/Effect/home/")) {
            continue;
        }
        const Ref<Node> dust = entity->GetNode().Find("Dust");
        const Ref<ParticleSystem> system = dust ? dust->Get<ParticleSystem>() : nullptr;
        // A system that has stopped emitting has no birthplace now and is passed over. The first
        // one still emitting gives the answer.
        if (!system || !system->IsEmitting()) {
            continue;
        }
        const Mat4& toWorld = dust->LocalToWorld();
        // The emitter's box is centred on its node, so its corners lie half its size to either
        // side. For a box of 2 by 1 on an unscaled, unturned node at 10 5, they are 9 4.5 and 11
        // 5.5.
        const Vec2 half = Vec2(system->settings.box) / 2.0f;
        // The matrix brings in the node's position and scale, and those of its parents. The 1 at
        // the end marks a point; with 0 the position would be lost.
        const Vec2 a(toWorld * Vec4(-half, 0, 1));
        const Vec2 b(toWorld * Vec4(half, 0, 1));
        return Rect{glm::min(a, b), glm::max(a, b)};
    }
    return std::nullopt;
}

const Condition kPuffOnLight("puff on light NAME",
                             "A build's puff is rising, and its dust is born over the middle of the frame of that "
                             "guide light, where the wood was paid.",
                             [](Run&, Words& words) {
                                 const std::string light = words.Text();
                                 const auto& lights = HomeManager::Instance().breathingLightEntities;
                                 const auto found = lights.find(light);
                                 // The light has to exist but need not be visible: its place is
                                 // enough to compare the dust with.
                                 if (found == lights.end() || !found->second) {
                                     return Verdict{false, "no frame " + light};
                                 }
                                 const Vec2 middle(found->second->GetNode().Position());
                                 const std::optional<Rect> puff = PuffBirthplace();
                                 if (!puff) {
                                     return Verdict{false, "no puff is rising"};
                                 }
                                 // Built before the verdict, so the same numbers explain a pass
                                 // and a failure.
                                 const std::string where =
                                     fmt::format("the dust from {} to {}, the frame's middle at {}",
                                                 Describe(puff->min), Describe(puff->max), Describe(middle));
                                 return Verdict{puff->Contains(middle), where};
                             });

const Condition
    kInTheOpen("character in the open",
               "The home's character stands inside the wall of no building, which would be drawn over him.",
               [](Run&, Words&) {
                   // Comes before the search because Here() is called for each wall.
                   if (!PlayerEntityManager::Instance().playerEntity) {
                       return Verdict{false, "no character"};
                   }
                   for (const Ref<EntityLogic>& entity : GameEntry::Entity().GetAllLoadedEntities()) {
                       if (!entity->Visible() || !Contains(entity->EntityAssetName(), "/Home/build/")) {
                           continue;
                       }
                       for (const Ref<Collider2D>& wall : entity->GetNode().GetAllInChildren<Collider2D>()) {
                           // Triggers are areas and not walls, so standing in one is allowed.
                           // Colliders that are not running are passed over too.
                           if (!wall->IsTrigger() && wall->IsRunning() && wall->Contains(Here())) {
                               return Verdict{false, fmt::format("at {}, inside the wall of {}", Describe(Here()),
                                                                 entity->EntityAssetName())};
                           }
                       }
                   }
                   return Verdict{true, "at " + Describe(Here())};
               });

// The captain's figure as it is drawn now, in the village's units.
std::optional<Rect> CaptainFigure()
{
    // Each link, the character, his skeleton, its running and its posed bounds, may be missing,
    // and the answer is then no figure. A figure therefore implies a character, so callers may use
    // Here() once they have one.
    const Ref<PlayerEntity> captain = PlayerEntityManager::Instance().playerEntity;
    const Ref<SkeletonRenderer> skeleton = captain ? captain->GetNode().GetInChildren<SkeletonRenderer>() : nullptr;
    const std::optional<Bounds> posed = skeleton && skeleton->IsRunning() ? skeleton->PosedBounds() : std::nullopt;
    if (!posed) {
        return std::nullopt;
    }
    return Rect{Vec2(posed->min), Vec2(posed->max)};
}

const Condition kCaptainInBand(
    "captain in the band",
    "The captain's figure is drawn wholly on the screen, under no button of the main form and none of its bars: in the "
    "band between the bars at the top and the task and the controls at the foot.",
    [](Run&, Words&) {
        const std::optional<Rect> figure = CaptainFigure();
        if (!figure) {
            return Verdict{false, "no captain is drawn"};
        }
        const Rect drawn = ScreenRect(*figure);
        const std::string where = fmt::format("drawn from {:.0f},{:.0f} to {:.0f},{:.0f}", drawn.min.x, drawn.min.y,
                                              drawn.max.x, drawn.max.y);
        // Measured against the whole screen and not against Sight(), so the foot counts here
        // through the controls that ControlOver knows.
        if (drawn.min.x < 0 || drawn.min.y < 0 || drawn.max.x > Screen::Width() || drawn.max.y > Screen::Height()) {
            return Verdict{false, where + ", cut by the screen's edge"};
        }
        if (const auto control = ControlOver(drawn)) {
            return Verdict{false, where + ", under " + *control};
        }
        return Verdict{true, where};
    });

// How much of the box the parts cover, from 0 to 1, the parts being counted once where they meet.
float CoveredShare(const Rect& box, const std::vector<Rect>& parts)
{
    // The box is sampled at 12 by 12 points, so a share moves in steps of 1/144, and a part
    // narrower than a cell can slip between the points.
    constexpr int kSteps = 12;
    int covered = 0;
    for (int i = 0; i < kSteps; ++i) {
        for (int j = 0; j < kSteps; ++j) {
            // Points sit in the middle of their cells, from 0.5/12 to 11.5/12 of the side, so none
            // lies on the box's edge. A part over the left third holds four of the twelve columns:
            // 48 of 144 points, or 0.33.
            const Vec2 point = box.min + box.Size() * Vec2{(i + 0.5f) / kSteps, (j + 0.5f) / kSteps};
            // A point adds one however many parts hold it, so overlapping parts do not raise the
            // share.
            covered += std::ranges::any_of(parts, [&point](const Rect& part) { return part.Contains(point); });
        }
    }
    return static_cast<float>(covered) / (kSteps * kSteps);
}

const Condition kCaptainUnhidden(
    "captain unhidden",
    "No standing tree and no upright piece of scenery drawn in front of the captain covers a third of his figure, "
    "unless it is drawn faded enough to see him through it.",
    [](Run&, Words&) {
        constexpr float kHides = 1.0f / 3;
        // Up to this alpha a tree or piece of scenery may cover any share of him.
        constexpr float kSeeThrough = 0.7f;
        const std::optional<Rect> figure = CaptainFigure();
        if (!figure) {
            return Verdict{false, "no captain is drawn"};
        }
        std::vector<std::string> faults;
        int judged = 0;
        for (const Ref<TreeEntity>& tree : HomeManager::Instance().treeEntityList) {
            // What stands lower in the village is drawn in front. With the captain at a height of
            // 5, a tree at 4.2 is judged and one at 5 is not.
            if (!tree || tree->GetNode().Position().y >= Here().y) {
                continue; // drawn behind him
            }
            const std::vector<Rect> parts = PartsOf(*tree);
            const float share = CoveredShare(*figure, parts);
            // Trees that do not touch the figure are left out of the number judged, so that number
            // tells how many were really over him.
            if (share == 0) {
                continue;
            }
            ++judged;
            // Not tested for null: a share above 0 means that PartsOf found this same renderer,
            // running.
            const Ref<SkeletonRenderer> skeleton = tree->GetNode().GetInChildren<SkeletonRenderer>();
            // The two alphas multiply. With 0.8 each the tree is drawn at 0.64, which is faint
            // enough although neither value is by itself.
            const float alpha = skeleton->SkeletonColor().a * skeleton->GetColor().a;
            if (share >= kHides && alpha > kSeeThrough) {
                faults.push_back(fmt::format("the tree {} covers {:.0f}% of him, drawn at {:.2f}",
                                             tree->GetNode().Name(), share * 100, alpha));
            }
        }
        // The scenery that stands upright, as the lamp posts and the blossom trees do, is drawn by the same rule.
        for (const Ref<EntityLogic>& entity : GameEntry::Entity().GetAllLoadedEntities()) {
            // Upright scenery is told by a YSortGroup on the entity's own node. Flat pieces of the
            // map without one are not judged.
            const Ref<SpriteRenderer> sprite = entity->Visible() && Contains(entity->EntityAssetName(), "/Home/Map/") &&
                                                       entity->GetNode().Get<YSortGroup>()
                                                   ? entity->GetNode().Get<SpriteRenderer>()
                                                   : nullptr;
            if (!sprite || !sprite->IsRunning() || !sprite->GetSprite() || entity->GetNode().Position().y >= Here().y) {
                continue;
            }
            const Bounds bounds = sprite->WorldBounds();
            // A sprite gives one box, so its empty corners count as covering, unlike the gaps
            // between a tree's parts.
            const float share = CoveredShare(*figure, {Rect{Vec2(bounds.min), Vec2(bounds.max)}});
            if (share == 0) {
                continue;
            }
            ++judged;
            if (const float alpha = sprite->GetColor().a; share >= kHides && alpha > kSeeThrough) {
                faults.push_back(fmt::format("the {} at {} covers {:.0f}% of him, drawn at {:.2f}",
                                             std::filesystem::path(entity->EntityAssetName()).stem().string(),
                                             Describe(Vec2(entity->GetNode().Position())), share * 100, alpha));
            }
        }
        return faults.empty() ? Verdict{true, fmt::format("at {}, {} trees and pieces of scenery before him judged",
                                                          Describe(Here()), judged)}
                              : Verdict{false, fmt::format("at {}: {}", Describe(Here()), fmt::join(faults, "; "))};
    });

const Condition kWayToTree("way to a tree",
                           "The path line is drawn from the captain and ends beside a standing tree (2 units).",
                           [](Run&, Words&) {
                               // Measured from the line's last point to the tree's node: an end
                               // 2.4 units away passes, one 2.6 away does not.
                               constexpr float kBeside = 2.5f;
                               const Ref<LineRenderer> line = Character().Get<LineRenderer>();
                               // A line without points counts as none, and has to be ruled out
                               // before its last point is read.
                               if (!line || line->Points().empty()) {
                                   return Verdict{false, "no path line is drawn"};
                               }
                               const Vec2 end = line->Points().back();
                               for (const Ref<TreeEntity>& tree : HomeManager::Instance().treeEntityList) {
                                   // Trees that are cut are left out even while still visible, as
                                   // there is nothing to walk to.
                                   if (tree && tree->Visible() && !tree->isTreeCut() &&
                                       glm::distance(Vec2(tree->GetNode().Position()), end) <= kBeside) {
                                       return Verdict{true, "it ends at " + Describe(end) + ", beside the tree " +
                                                                tree->GetNode().Name()};
                                   }
                               }
                               return Verdict{false, "it ends at " + Describe(end) + ", beside no standing tree"};
                           });

const Condition kCarried("carried [OP] N", "The wood in the character's bag.",
                         [](Run&, Words& words) { return Verdict::Of(Character().currentWoodCountReal, words); });

// The name of the goods is read while the arguments are evaluated, which leaves the comparison and
// the number for Verdict::Of.
const Condition kStock("stock WOOD|BREAD|PLANKS [OP] N", "What the lumberyard, the mill or the sawmill holds.",
                       [](Run&, Words& words) { return Verdict::Of(StockOf(words.Text()), words); });

const Condition kPaid("paid ROW [OP] N", "The wood thrown toward that row of Home_Build.", [](Run&, Words& words) {
    return Verdict::Of(GetModule<HomeModule>().getBuildThowItemNum(words.Int(), ItemIds::kWood), words);
});

const Condition kVisible("visible TEMPLATE [OP] N", "How many entities show whose template's path has that text.",
                         [](Run&, Words& words) {
                             // The text is read once, as the lambda is made. Read inside its body,
                             // it would take another word for each entity and leave none for the
                             // comparison.
                             const auto fits = [name = words.Text()](const Ref<EntityLogic>& entity) {
                                 return entity->Visible() && Contains(entity->EntityAssetName(), name);
                             };
                             return Verdict::Of(std::ranges::count_if(GameEntry::Entity().GetAllLoadedEntities(), fits),
                                                words);
                         });

const Condition kPeasants("peasants CLIP [OP] N", "How many peasants play that clip, such as kanshu, chudi or gzt_mg2.",
                          [](Run&, Words& words) {
                              // Counts by clip alone, without asking whether a peasant shows, and
                              // expects a skeleton under each of them. `villagers` counts those
                              // that show.
                              const auto plays = [clip = words.Text()](const Ref<PeasantEntity>& peasant) {
                                  return peasant->GetNode().GetInChildren<SkeletonRenderer>()->AnimationName() == clip;
                              };
                              return Verdict::Of(std::ranges::count_if(HomeManager::Instance().peasantList, plays),
                                                 words);
                          });

// The buildings that show, the peasants, and the wood paid toward each unlocked level.
std::string DescribeVillage()
{
    std::vector<std::string> shown;
    for (const Ref<EntityLogic>& entity : GameEntry::Entity().GetAllLoadedEntities()) {
        const std::string& asset = entity->EntityAssetName();
        if (entity->Visible() && Contains(asset, "/Home/build/")) {
            shown.push_back(std::filesystem::path(asset).stem().string());
        }
    }
    // The order of loaded entities may differ from one moment to another. Sorting makes equal
    // villages give equal text, which the comparison with the note depends on.
    std::ranges::sort(shown);
    const HomeManager& home = HomeManager::Instance();
    const auto peasants =
        std::ranges::count_if(home.peasantList, [](const auto& peasant) { return peasant->Visible(); });
    std::vector<std::string> paid;
    // Tested, as the payments can be read only once there is information on the home; without it
    // the list stays empty.
    if (const auto info = GetModule<HomeModule>().GetEnterHomeInfos()) {
        for (const int row : info->unlockbuild()) {
            paid.push_back(fmt::format("{}:{}", row, GetModule<HomeModule>().getBuildThowItemNum(row, ItemIds::kWood)));
        }
    }
    // Sorted as text, so 10:3 stands before 2:5. Only sameness matters here, not the order of
    // rows.
    std::ranges::sort(paid);
    // Has to stay on one line, since `village as noted` reads back just the first line of the
    // note.
    return fmt::format("{}; {} peasants; paid {}", fmt::join(shown, " "), peasants, fmt::join(paid, " "));
}

std::string DescribeStocks()
{
    return fmt::format("wood {} bread {} planks {}", StockOf("wood"), StockOf("bread"), StockOf("planks"));
}

// Kept in the run's folder, as a restart loads the game's code again.
std::filesystem::path NotedVillage(const Run& run)
{
    return run.Options().folder / "noted-village.txt";
}

const Step kNoteVillage("note village",
                        "Remembers the buildings, peasants, payments and stocks for the conditions \"as noted\".",
                        [](Run& run, Words&) {
                            // The village goes on the first line and the stocks on the second,
                            // which is the order the two conditions read. A new note replaces the
                            // old one, and the file is closed at the end of the statement, so a
                            // condition can read it at once.
                            std::ofstream(NotedVillage(run)) << DescribeVillage() << '\n' << DescribeStocks();
                        });

const Condition kVillage("village as noted", "The buildings, peasants and payments are as they were noted.",
                         [](Run& run, Words&) {
                             std::string noted;
                             // Without a note the text stays empty, which DescribeVillage does not
                             // return, so the condition fails.
                             std::getline(std::ifstream(NotedVillage(run)), noted);
                             const std::string now = DescribeVillage();
                             return Verdict{now == noted, now + "\n  noted: " + noted};
                         });

const Condition kStocks("stocks as noted", "The lumberyard, the mill and the sawmill hold what they held when noted.",
                        [](Run& run, Words&) {
                            std::string noted;
                            std::ifstream file(NotedVillage(run));
                            // The first line, the village's, is read only to get past it; the
                            // second read replaces it with the stocks.
                            std::getline(file, noted);
                            std::getline(file, noted);
                            const std::string now = DescribeStocks();
                            return Verdict{now == noted, now + "\n  noted: " + noted};
                        });

// The wood that can still be spent: in the bag, in the lumberyard and paid toward the levels that may be built. Only
// bread, planks and finished levels take it away.
std::string DescribeWood()
{
    const HomeModule& module = GetModule<HomeModule>();
    int64_t paid = 0;
    if (const auto info = module.GetEnterHomeInfos()) {
        for (const int row : info->unlockbuild()) {
            paid += module.getBuildThowItemNum(row, ItemIds::kWood);
        }
    }
    const int carried = ToInt(Character().currentWoodCount);
    const int stored = ToInt(StockOf("wood"));
    // The sum comes first and ends at the first space, which `wood as noted` relies on. A bag of
    // 5, a stock of 10 and 7 paid give "22 (carried 5, stored 10, paid 7)".
    return fmt::format("{} (carried {}, stored {}, paid {})", carried + stored + paid, carried, stored, paid);
}

std::filesystem::path NotedWood(const Run& run)
{
    return run.Options().folder / "noted-wood.txt";
}

const Step kNoteWood("note wood", "Remembers the wood in the bag, in the lumberyard and paid toward levels, together.",
                     [](Run& run, Words&) { std::ofstream(NotedWood(run)) << DescribeWood(); });

const Condition kWood("wood as noted", "The bag, the lumberyard and the payments hold as much wood as when noted.",
                      [](Run& run, Words&) {
                          std::string noted;
                          std::getline(std::ifstream(NotedWood(run)), noted);
                          const std::string now = DescribeWood();
                          // Compares the sums alone, so wood may move between the bag, the
                          // lumberyard and the payments: 5, 10 and 7 agree with 0, 15 and 7. The
                          // parts stay in the message to show where it went.
                          const auto total = [](const std::string& text) { return text.substr(0, text.find(' ')); };
                          return Verdict{total(now) == total(noted), now + "\n  noted: " + noted};
                      });

const Condition kAgrees(
    "home agrees [ROW]",
    "The server's carried wood is the client's, and so is the wood paid toward that row of Home_Build. The server only "
    "estimates the lumberyard's stock.",
    [](Run& run, Words& words) {
        const auto saved = [&](const std::string& pointer) {
            // An answer that is not a number counts as 0, so a value the server has not stored
            // agrees with a client that has none.
            return TryParse<int>(run.Server("get " + pointer)).value_or(0);
        };
        std::vector<std::pair<int, int>> pairs{{ToInt(Character().currentWoodCount), saved("/home/carriedWood")}};
        if (!words.IsEmpty()) {
            const int row = words.Int();
            // Rows count from 1 and the server's list from 0: row 3 is read from
            // /home/buildings/2.
            pairs.emplace_back(GetModule<HomeModule>().getBuildThowItemNum(row, ItemIds::kWood),
                               saved(fmt::format("/home/buildings/{}", row - 1)));
        }
        // The text lists the pairs with the client's number first, the bag before the row.
        return Verdict{std::ranges::all_of(pairs, [](const auto& pair) { return pair.first == pair.second; }),
                       fmt::format("client and server: {}", fmt::join(pairs, ", "))};
    });

const Condition kVillagers("villagers [OP] N", "How many peasants show.", [](Run&, Words& words) {
    return Verdict::Of(std::ranges::count_if(HomeManager::Instance().peasantList,
                                             [](const Ref<PeasantEntity>& peasant) { return peasant->Visible(); }),
                       words);
});

} // namespace

// Drives the game by its own stick, with a scout that only plans the way. An optional isDone may
// end the walk early, which counts as success; running out of time throws. Stands outside the
// unnamed namespace, so other files can call it.
void WalkTo(Run& run, Vec2 goal, const std::function<bool()>& isDone)
{
    constexpr float kFullPull = 0.15f; // of the screen's width: beyond the stick's rim
    constexpr float kSlowingDistance = 0.4f;
    // Fetched before the scout is made and the finger goes down, as it is the point the pull is
    // measured from.
    const Vec2 thumb = AwaitTouchable(run, "UIHomeForm#Rect_JoyStick");
    NavigationAgent& scout = Node::Create("Scout").Add<NavigationAgent>();
    // The scout must not walk by itself: NextCorner puts it at the character's place whenever it
    // asks for a route.
    scout.SetSpeed(0);
    scout.SetReach(1);

    GetInput().PointerDown(0, thumb);
    // The predicate steers as well as tests: each time it is asked, it moves the finger toward the
    // next corner.
    const bool hasArrived = run.AdvanceUntil(
        [&] {
            const float distance = glm::distance(Here(), goal);
            // Full pull until 0.4 units from the goal, then less in proportion, so that he does
            // not overshoot the small circle of kThere. On a screen 1080 wide the pull is 162, and
            // 81 at a distance of 0.2.
            const float pull = kFullPull * Screen::Size().x * std::min(distance / kSlowingDistance, 1.0f);
            // The direction comes from the next corner but the strength from the distance to the
            // goal, so he does not slow down at corners on the way.
            GetInput().PointerMove(0, thumb + pull * Normalized(NextCorner(scout, goal) - Here()));
            // An empty isDone is allowed, and calling one would throw, so it is tested first.
            return distance <= kThere || (isDone && isDone());
        },
        kLongestWalk);
    // Letting go and removing the scout come before the failure is thrown, so that a failed walk
    // leaves neither a pressed finger nor a stray node behind.
    GetInput().PointerUp(0, thumb);
    scout.GetNode().Destroy();
    // Gives the game one frame in which to see the release before the next step acts.
    run.Frame();
    if (!hasArrived) {
        throw Error("the character gets no further than " + Describe(Here()));
    }
}

} // namespace Vantor::Scenario
