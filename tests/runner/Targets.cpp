/*
 * Finds nodes of the running scene from a target's text and taps them. The part before "#" is
 * looked up from the scene's roots, and each name after it below the node that the last one gave.
 * The waits run frames and look the target up afresh at each check, so no node is held from one
 * frame to the next. A tap goes through the same input as a real pointer and is checked against
 * what a ray cast hits at that point.
 */
#include "runner/Targets.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Screen.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Strings.h"
#include "Engine/Text/WorldLabel.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Label.h"
#include "Main.Runtime/GameEntryMain.h"

namespace Vantor::Scenario {
namespace {

// One name of a target, with its index.
class Segment {
public:
    explicit Segment(std::string text) : m_Name(std::move(text))
    {
        // "Cell[2]" has its bracket at 4, so the index is the one character from 5 on, 2, and the
        // name is cut to "Cell". Without a closing bracket at the end the name stays whole.
        if (const size_t open = m_Name.rfind('['); open != m_Name.npos && m_Name.ends_with(']')) {
            m_Index = Parse<int>(m_Name.substr(open + 1, m_Name.size() - open - 2));
            m_Name.resize(open);
        }
        // Must come after the index is cut off. When no class has the name this is null, and
        // Fits() goes by the node's name alone.
        m_Class = ClassRegistry::Find(m_Name);
    }

    // Depth first. What lies inside a match is not searched.
    void Collect(const std::vector<std::unique_ptr<Node>>& nodes, std::vector<Node*>& matches) const
    {
        for (const std::unique_ptr<Node>& node : nodes) {
            // An inactive node is passed over together with its children.
            if (node->IsActiveInHierarchy()) {
                Fits(*node) ? matches.push_back(node.get()) : Collect(node->ChildList(), matches);
            }
        }
    }

    Ref<Node> FindView() const
    {
        std::vector<Node*> matches;
        Collect(App().GetScene().Roots(), matches);
        // Without an index the last match wins, as the front-most; with one, the count starts from
        // the first. So "View" and "View[0]" differ when two are open.
        return m_Index ? Pick(matches) : matches.empty() ? nullptr : matches.back();
    }

    Ref<Node> FindBelow(const Node& parent) const
    {
        std::vector<Node*> matches;
        Collect(parent.ChildList(), matches);
        if (!m_Index) {
            // A direct child goes before a deeper match that was found earlier, and the order is
            // otherwise kept. With an index the plain depth-first order counts.
            std::ranges::stable_partition(matches, [&](const Node* match) { return match->Parent() == &parent; });
        }
        return Pick(matches);
    }

private:
    bool Fits(const Node& node) const
    {
        if (m_Name.starts_with('~')) {
            const Ref<Label> label = node.Get<Label>();
            return label && Contains(label->Text(), m_Name.substr(1));
        }
        const auto hasClass = [this](const auto& behaviour) {
            // Through a reference typeid gives the behaviour's own class. The match is exact: a
            // derived class does not answer to the name of its base.
            const Behaviour& it = *behaviour;
            return typeid(it) == *m_Class->type;
        };
        return node.Name() == m_Name || (m_Class && std::ranges::any_of(node.BehaviourList(), hasClass));
    }

    Ref<Node> Pick(const std::vector<Node*>& matches) const
    {
        // A negative index becomes a huge size_t, so it finds nothing, just as one past the end
        // does.
        const size_t index = m_Index.value_or(0);
        return index < matches.size() ? matches[index] : nullptr;
    }

    std::string m_Name;
    std::optional<int> m_Index;
    const ClassInfo* m_Class;
};

// Empty when a touch there would reach the target, or the control that it is part of.
std::string ObstacleAt(Vec2 point, const Node& target)
{
    if (!Rect{{}, Screen::Size()}.Contains(point)) {
        return "is off the screen";
    }
    const std::vector<Ref<Node>> hits = RayCastUI(point);
    if (hits.empty()) {
        return "takes no touches";
    }
    const Node& front = *hits.front();
    // The front hit may be a part inside the target or a control round it. What lies further back
    // does not matter.
    return front.IsBelow(target) || target.IsBelow(front) ? "" : "is covered by " + front.Path();
}

} // namespace

Ref<Node> FindTarget(std::string_view target)
{
    // Without a "#" this is npos, and substr(0, npos) gives the whole target.
    const size_t hash = target.find('#');
    const Ref<Node> view = Segment(std::string(target.substr(0, hash))).FindView();
    if (!view || hash == target.npos) {
        return view;
    }
    return FindTargetBelow(*view, target.substr(hash + 1));
}

Ref<Node> FindTargetBelow(const Node& view, std::string_view names)
{
    Ref<Node> node;
    // Once a name finds nothing, `from` stays null and the names after it are not searched. So a
    // missing "b" in "a/b/c" gives an empty result, not the node of "a".
    for (const Node* from = &view; const std::string& name : Split(names, '/')) {
        node = from ? Segment(name).FindBelow(*from) : nullptr;
        from = node.Get();
    }
    return node;
}

std::string TextOf(const Node& node)
{
    if (const Ref<Label> label = node.GetInChildren<Label>()) {
        return label->Text();
    }
    // Also a label in the world.
    const Ref<WorldLabel> label = node.GetInChildren<WorldLabel>();
    return label ? label->Text() : "";
}

std::optional<Vec2> AwaitTouchableUnless(Run& run, const std::string& target,
                                         const std::function<bool()>& isInterrupted)
{
    constexpr Seconds kPatience = 10s;
    constexpr float kStill = 1; // pixels a frame

    std::optional<Vec2> point;
    std::string obstacle;
    bool isCut = false;
    const auto isTouchable = [&] {
        const Ref<RectNode> rect = FindTarget(target).As<RectNode>();
        // Stores the new middle and yields the one of the check before. A target just come into
        // view has none, so it takes at least two checks to count as still; one that vanishes
        // starts over.
        const std::optional<Vec2> before =
            std::exchange(point, rect ? std::optional(rect->ScreenCenter()) : std::nullopt);
        obstacle = !rect                                                ? "is not shown"
                   : !before || glm::distance(*before, *point) > kStill ? "keeps moving"
                                                                        : ObstacleAt(*point, *rect);
        // Asked only while something is in the way, so a target that is touchable wins over an
        // interruption in the same check.
        isCut = !obstacle.empty() && isInterrupted();
        return obstacle.empty() || isCut;
    };
    if (!run.AdvanceUntil(isTouchable, kPatience)) {
        // The obstacle is that of the last check, as in "View#a keeps moving".
        throw Error(target + " " + obstacle);
    }
    return isCut ? std::nullopt : point;
}

Vec2 AwaitTouchable(Run& run, const std::string& target)
{
    // Never empty: without an interruption the wait ends only when the target was found and its
    // middle stored, and otherwise it throws.
    return *AwaitTouchableUnless(run, target, [] { return false; });
}

void TapAt(Run& run, Vec2 point)
{
    GetInput().PointerDown(0, point);
    run.Frame();
    GetInput().PointerUp(0, point);
    run.Frame();
    run.Frame();
}

void TapTarget(Run& run, const std::string& target)
{
    constexpr int kMostTries = 3;
    for (int tries = 1;; ++tries) {
        const Vec2 point = AwaitTouchable(run, target);
        GetInput().PointerDown(0, point);
        run.Frame();
        // Looked up while the pointer is still down, since the click on release may itself close
        // or cover the target.
        const Ref<RectNode> rect = FindTarget(target).As<RectNode>();
        const std::string obstacle = rect ? ObstacleAt(point, *rect) : "is not shown";
        // Let go even when something is in the way, so that neither the next try nor the error
        // leaves the pointer down.
        GetInput().PointerUp(0, point);
        run.Frame();
        run.Frame();
        if (obstacle.empty()) {
            return;
        }
        if (tries == kMostTries) {
            throw Error(target + " " + obstacle + " whenever it is pressed");
        }
        Log::Info("{} {} as it was pressed: tapping it again", target, obstacle);
    }
}

std::string OpenForms()
{
    std::string names;
    for (const Ref<UIFormLogic>& form : GameEntryMain::UI()->GetAllLoadedUIForms()) {
        const UIFormLogic& logic = *form;
        names += (names.empty() ? "" : " ") + TypeName(typeid(logic));
    }
    return names.empty() ? "none" : names;
}

} // namespace Vantor::Scenario
