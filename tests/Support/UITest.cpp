/*
 * Sets up a canvas at its design size, fills it with rectangles, templates and behaviours, and
 * plays touches on it. Each press, move or release is handed to the input first and then followed
 * by one frame, so its effects can be checked when the call returns.
 */
#include "Support/UITest.h"

#include "Engine/Assets/Template.h"
#include "Engine/Core/Scene.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

namespace Vantor {

UITest::UITest() : m_Canvas(ScreenCanvas::Create("Canvas"))
{
    Screen::SetSize(ScreenCanvas::kDesignWidth, ScreenCanvas::kDesignHeight);
    Step();
}

RectNode& UITest::Box(Node& parent, std::string name, Vec2 corner, Vec2 size)
{
    RectNode& box = Node::Create<RectNode>(std::move(name), parent);
    box.SetAnchors(Vec2(0), Vec2(0));
    box.SetSize(size);
    // The position is that of the centre: corner (10, 20) with size (100, 40) gives (60, 40).
    box.SetAnchoredPosition(corner + size / 2.0f);
    return box;
}

RectNode& UITest::Panel(Node& parent, std::string name, Vec2 corner, Vec2 size)
{
    return Box(parent, std::move(name), corner, size).Add<Image>().GetRect();
}

RectNode& UITest::Build(std::string_view json)
{
    const std::string path = fmt::format("{}.template", ++m_TemplateCount);
    m_Temp.Write(path, json);
    // Only the load looks in the temporary folder. The packaged folder is set again before
    // Instantiate, replacing whatever locator a test had set.
    Assets::SetLocator(Assets::FolderLocator(m_Temp.Path()));
    const auto source = Assets::Load<Template>(path);
    Assets::SetLocator(Assets::FolderLocator(Assets::PackagedFolder()));
    return *Instantiate(*source, m_Canvas).Get<RectNode>();
}

Behaviour& UITest::Attach(Node& node, std::unique_ptr<Behaviour> behaviour, std::string_view fields)
{
    const NodeResolver byName = [](const std::string& name) -> Ref<Node> {
        const auto nodes = App().GetScene().FindAll<Node>(Search::IncludeInactive);
        const auto found = std::ranges::find(nodes, name, &Node::Name);
        // The first node of that name wins, inactive ones included; an unknown name gives null.
        return found != nodes.end() ? *found : nullptr;
    };
    // The behaviour is added dormant so that its fields are loaded before Awaken.
    Behaviour& added = node.AddDormant(std::move(behaviour));
    ReadJson(fields, [&](const FieldValue& record) {
        const Fields given(record.Json(), &byName);
        added.Load(given);
        given.RejectUnread();
    });
    node.Awaken();
    return added;
}

void UITest::Press(Vec2 point, int finger)
{
    GetInput().PointerDown(finger, point);
    Step();
}

void UITest::Move(Vec2 point, int finger)
{
    GetInput().PointerMove(finger, point);
    Step();
}

void UITest::Release(Vec2 point, int finger)
{
    GetInput().PointerUp(finger, point);
    Step();
}

void UITest::Tap(Vec2 point, int finger)
{
    Press(point, finger);
    Release(point, finger);
}

void UITest::Drag(Vec2 from, Vec2 to, int steps)
{
    Press(from);
    for (int step = 1; step <= steps; ++step) {
        // From 0 to 100 in 5 steps this visits 20, 40, 60, 80 and 100, so the release happens
        // where the last move ended.
        Move(glm::mix(from, to, static_cast<float>(step) / steps));
    }
    Release(to);
}

} // namespace Vantor
