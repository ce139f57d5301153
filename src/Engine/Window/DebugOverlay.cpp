/*
 * Runs Dear ImGui above the game. Consume queues input and decides, from the windows of the last
 * frame, what the game does not get to see. Draw feeds the queue to the library, lets the
 * listeners of the drawing signal build their controls, notes the new windows and copies the
 * triangles to the engine's draw list. The flow that controls need is set only while those
 * listeners run.
 */
#include "Engine/Window/DebugOverlay.h"

#include "Engine/Core/Time.h"
#include "Engine/Text/Fonts.h"

#include <glm/gtc/matrix_transform.hpp>
#include <imgui.h>
#include <imgui_internal.h>

namespace Vantor {
namespace {

using Kind = InputEvent::Kind;

constexpr float kFontSize = 18;
constexpr float kControlHeight = 30;
constexpr float kLeastDelta = 0.001f;

constexpr std::array<std::pair<ImGuiKey, Key>, 9> kKeys{{{ImGuiKey_Tab, Key::Tab},
                                                         {ImGuiKey_LeftArrow, Key::Left},
                                                         {ImGuiKey_RightArrow, Key::Right},
                                                         {ImGuiKey_Home, Key::Home},
                                                         {ImGuiKey_End, Key::End},
                                                         {ImGuiKey_Delete, Key::Delete},
                                                         {ImGuiKey_Backspace, Key::Backspace},
                                                         {ImGuiKey_Enter, Key::Enter},
                                                         {ImGuiKey_Escape, Key::Escape}}};

// The library counts from the top of the screen.
Rect FromTop(ImVec2 min, ImVec2 max)
{
    // On a screen 600 high, a window from 100 to 250 below the top lies 350 to 500 above the
    // bottom, so the two y values change places.
    const float height = ImGui::GetIO().DisplaySize.y;
    return {{min.x, height - max.y}, {max.x, height - min.y}};
}

} // namespace

DebugOverlay::~DebugOverlay()
{
    // Null if no frame ever had a listener.
    if (m_Context) {
        ImGui::DestroyContext(m_Context);
    }
}

void DebugOverlay::Start()
{
    m_Context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from loading and saving window positions on disk.
    io.IniFilename = nullptr;
    for (const auto& [theirs, ours] : kKeys) {
        // Lets Feed index KeysDown with the engine's own key codes.
        io.KeyMap[theirs] = static_cast<int>(ours);
    }
    // Text of 18 with 6 above and 6 below makes a control 30 high.
    ImGui::GetStyle().FramePadding = {kFontSize / 2, (kControlHeight - kFontSize) / 2};

    // With no font added, ImGui builds its atlas from its built-in one, which has no Chinese.
    if (const auto font = Fonts::Locate(Fonts::kFallbackPath); exists(font)) {
        io.Fonts->AddFontFromFileTTF(font.c_str(), kFontSize, nullptr,
                                     io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    }
    uint8_t* coverage = nullptr;
    int width = 0;
    int height = 0;
    // This call builds the atlas, so fonts must be added before it. The pixels stay ImGui's.
    io.Fonts->GetTexDataAsAlpha8(&coverage, &width, &height);
    m_Font = Texture::ForCoverage(width, height);
    m_Font->WriteCoverage(0, 0, width, {coverage, static_cast<size_t>(width) * height});
}

bool DebugOverlay::Consume(const InputEvent& event)
{
    // Keeps the queue from growing while nothing is shown. Panels come only from a draw, so past
    // this point a context exists for GetIO.
    if (m_Panels.empty()) {
        return false;
    }
    // Queued even if the game gets the event too, since the library must also follow moves and
    // releases outside its windows.
    m_Events.push_back(event);
    if (event.kind == Kind::PointerDown || event.kind == Kind::Wheel) {
        return std::ranges::any_of(m_Panels, [&](const Rect& panel) { return panel.Contains(event.position); });
    }
    // The game hears of every release, so that nothing stays held.
    return (event.kind == Kind::KeyDown || event.kind == Kind::Text) && ImGui::GetIO().WantTextInput;
}

// The library looks at buttons and keys once a frame, so each frame takes one change of them and no tap is lost.
void DebugOverlay::Feed()
{
    ImGuiIO& io = ImGui::GetIO();
    // Of a queued move, press and release, this frame takes the move and the press, the next one
    // the release. The loop's step still removes the event that ended it.
    for (bool hasChange = false; !hasChange && !m_Events.empty(); m_Events.pop_front()) {
        const InputEvent& event = m_Events.front();
        if (event.kind == Kind::Text) {
            io.AddInputCharactersUTF8(event.text.c_str());
        } else if (event.kind == Kind::KeyDown || event.kind == Kind::KeyUp) {
            bool& isDown = io.KeysDown[static_cast<int>(event.key)];
            // The repeat of a key that is already down is no change and does not hold up the
            // queue.
            hasChange = isDown != (event.kind == Kind::KeyDown);
            isDown = event.kind == Kind::KeyDown;
        } else {
            io.MousePos = {event.position.x, io.DisplaySize.y - event.position.y};
            io.MouseWheel += event.wheel.y;
            hasChange = event.kind == Kind::PointerDown || event.kind == Kind::PointerUp;
            // Moves and wheel steps leave the button as it was.
            io.MouseDown[0] = hasChange ? event.kind == Kind::PointerDown : io.MouseDown[0];
        }
    }
}

void DebugOverlay::Draw(DrawList& list)
{
    // Cleared before the early return, so that Consume lets everything through once the last
    // listener is gone.
    m_Panels.clear();
    if (drawing.Count() == 0) {
        return;
    }
    if (!m_Context) {
        Start();
    }
    ImGui::GetIO().DisplaySize = {list.ScreenSize().x, list.ScreenSize().y};
    // ImGui demands a time step above zero, which a delta of 0 would break.
    ImGui::GetIO().DeltaTime = std::max(Time::UnscaledDelta(), kLeastDelta);
    // Needs the display size for turning y around, and must precede NewFrame, which evaluates the
    // input.
    Feed();

    ImGui::NewFrame();
    m_Flow = Flow{};
    drawing.CallGuarded();
    m_Flow.reset();
    ImGui::Render();

    for (const ImGuiWindow* window : m_Context->Windows) {
        // The library's list also keeps windows that were not submitted in this frame.
        if (window->Active) {
            m_Panels.push_back(FromTop(window->Rect().Min, window->Rect().Max));
        }
    }
    AddTriangles(list);
}

void DebugOverlay::AddTriangles(DrawList& list) const
{
    const Mat4 identity(1);
    const ImDrawData& data = *ImGui::GetDrawData();
    // Bottom and top are exchanged, so y runs downwards as in ImGui's vertices.
    list.SetView(glm::ortho(0.0f, list.ScreenSize().x, list.ScreenSize().y, 0.0f));
    Mesh mesh;
    for (const ImDrawList* source : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : source->CmdBuffer) {
            mesh.Clear();
            // Gives every index a vertex of its own, so the mesh holds just what this command
            // draws.
            for (const ImDrawIdx index : std::span(source->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                const auto [position, uv, packed] = source->VtxBuffer[index];
                const ImVec4 color = ImGui::ColorConvertU32ToFloat4(packed);
                mesh.indices.push_back(mesh.AddVertex(
                    {{position.x, position.y, 0}, {uv.x, 1 - uv.y}, {color.x, color.y, color.z, color.w}}));
            }
            const ImVec4 clip = command.ClipRect;
            list.PushClip({{clip.x, clip.y}, {clip.z, clip.w}}, identity);
            // The font atlas serves plain shapes too, as ImGui keeps a white spot in it for them.
            list.Add(mesh, identity, {m_Font.get()});
            list.PopClip();
        }
    }
}

DebugOverlay::Flow& DebugOverlay::CurrentFlow()
{
    if (!m_Flow) {
        throw Error("Debug controls can be used only while the overlay is drawn");
    }
    return *m_Flow;
}

} // namespace Vantor
