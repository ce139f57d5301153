/*
 * Lays out developer controls with Dear ImGui. The overlay holds a flow that tells whether
 * controls stand in a row and how many came before. A control asks Place for its spot and
 * identity, while a container runs its body through Fill, which gives it a flow of its own and
 * then restores the outer one. The flow exists only while the overlay draws, so fetching it also
 * checks that the call is timely.
 */
#include "Engine/Window/DebugGui.h"

#include "Engine/Core/Application.h"
#include "Engine/Text/RichText.h"
#include "Engine/Text/Utf8.h"
#include "Engine/Window/DebugOverlay.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <utility>

namespace Vantor {
namespace {

constexpr float kFieldWidth = 96;
constexpr float kBoxPadding = 4;
constexpr float kPanelMargin = 16;
constexpr float kPanelHeightShare = 0.7f;

DebugOverlay::Flow& CurrentFlow()
{
    return App().Service<DebugOverlay>().CurrentFlow();
}

// Makes room for a control, and gives it an identity by its position.
std::string Place(float width)
{
    DebugOverlay::Flow& flow = CurrentFlow();
    // Where the control would end if it followed the last item. Past the content's right edge it
    // stays on the new line.
    const float end = ImGui::GetItemRectMax().x + ImGui::GetStyle().ItemSpacing.x + width + kBoxPadding;
    if (flow.isRow && flow.count > 0 && end < ImGui::GetWindowPos().x + ImGui::GetContentRegionMax().x) {
        ImGui::SameLine();
    }
    // ImGui ignores what stands before the three signs, so a button keeps its identity when its
    // text changes.
    return fmt::format("###{}", flow.count++);
}

// An error in the body must not keep the container from being closed.
void Fill(const std::string& id, bool isRow, const DebugGui::Body& body)
{
    const DebugOverlay::Flow outer = std::exchange(CurrentFlow(), {isRow});
    // Each flow counts for itself, so the numbers repeat between containers; the pushed id keeps
    // them apart.
    ImGui::PushID(id.c_str());
    Guarded(body);
    ImGui::PopID();
    CurrentFlow() = outer;
}

std::string WithoutTags(const std::string& text)
{
    std::u32string plain;
    for (const StyledCharacter& character : ParseRichText(text, true)) {
        plain += character.code;
    }
    return Utf8::Encode(plain);
}

} // namespace

Signal<>& DebugGui::Drawing()
{
    return App().Service<DebugOverlay>().drawing;
}

void DebugGui::Panel(const std::string& title, bool& isOpen, const Body& body)
{
    // Called for its exception alone, before ImGui is touched outside a frame.
    CurrentFlow();
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({kPanelMargin, kPanelMargin}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({screen.x - 2 * kPanelMargin, screen.y * kPanelHeightShare}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin((title + "##panel").c_str(), &isOpen)) {
        Fill(title, false, body);
    }
    // ImGui wants End even when Begin returns false, as for a collapsed window.
    ImGui::End();
}

bool DebugGui::CornerButton(const std::string& text)
{
    CurrentFlow();
    ImGui::SetNextWindowPos({0, 0}, ImGuiCond_FirstUseEver);
    ImGui::Begin((text + "##corner").c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize);
    const bool isPressed = Button(text);
    ImGui::End();
    return isPressed;
}

void DebugGui::Row(const Body& body)
{
    // Taken before Fill, which replaces the flow that the number comes from.
    const std::string id = Place(0);
    ImGui::BeginGroup();
    Fill(id, true, body);
    ImGui::EndGroup();
}

void DebugGui::Box(const Body& body)
{
    const std::string id = Place(0);
    ImGui::BeginGroup();
    ImGui::Spacing();
    ImGui::Indent(kBoxPadding);
    Fill(id, false, body);
    ImGui::Unindent(kBoxPadding);
    ImGui::Spacing();
    ImGui::EndGroup();
    // After EndGroup the last item is the whole group, so its rectangle spans all that the body
    // drew.
    const ImVec2 end = ImGui::GetItemRectMax();
    ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), {end.x + kBoxPadding, end.y},
                                        ImGui::GetColorU32(ImGuiCol_Border));
}

void DebugGui::ScrollView(Vec2& position, float height, const Body& body)
{
    const std::string id = Place(0);
    // ImGui reads a negative size as the space to leave free at the far edge.
    if (ImGui::BeginChild(id.c_str(), {-2 * kBoxPadding, height > 0 ? height : -2 * kBoxPadding})) {
        // The caller's position holds only when the caller has changed it; else it would undo the scroll bar.
        float& reported = *ImGui::GetStateStorage()->GetFloatRef(ImGui::GetID("reported"));
        // If 40 was reported and 40 comes back, a move of the scroll bar to 55 stands. If 0 comes
        // back, the caller wants the start.
        if (position.y != reported) {
            ImGui::SetScrollY(position.y);
        }
        // SetScrollY works from the window's next Begin, so this can still be the old offset.
        position.y = reported = ImGui::GetScrollY();
        Fill(id, false, body);
    }
    ImGui::EndChild();
}

void DebugGui::Label(const std::string& text)
{
    CurrentFlow();
    const std::string plain = WithoutTags(text);
    // The id is not needed, but the call still counts the label and may keep it on the row.
    Place(ImGui::CalcTextSize(plain.c_str()).x);
    ImGui::AlignTextToFramePadding();
    // Passed as an argument, so that a percent sign in the text is not read as a format.
    ImGui::TextWrapped("%s", plain.c_str());
}

bool DebugGui::Button(const std::string& text)
{
    CurrentFlow();
    const std::string id = Place(ImGui::CalcTextSize(text.c_str()).x + 2 * ImGui::GetStyle().FramePadding.x);
    return ImGui::Button((text + id).c_str());
}

bool DebugGui::TextField(std::string& text)
{
    const std::string id = Place(kFieldWidth);
    ImGui::SetNextItemWidth(kFieldWidth);
    return ImGui::InputText(id.c_str(), &text);
}

} // namespace Vantor
