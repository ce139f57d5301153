/*
 * Draws the overlay from a listener on DebugGui's drawing signal, which exists only while the
 * window is active. Each redraw shows either a corner button or the panel, with a row of page
 * buttons above the selected page. Pages are kept in a list that grows but never shrinks, and the
 * selection is an index into it.
 */
#include "Framework/Debugger/DebuggerComponent.h"

#include "Engine/Core/Time.h"
#include "Engine/Window/DebugGui.h"
#include "Framework/Entity/EntityComponent.h"
#include "Framework/Fsm/ProcedureComponent.h"
#include "Framework/Pool/ObjectPoolComponent.h"
#include "Framework/UI/UIComponent.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Vantor {
namespace {

void DrawInformation()
{
    DebugGui::Label(fmt::format("Frame: {:.1f} ms", Time::UnscaledDelta() * 1000));
    // Between procedures there may be no state, and then the line is left out.
    if (const ProcedureState* procedure = Components::Get<ProcedureComponent>().CurrentProcedure().Get()) {
        DebugGui::Label("Procedure: " + TypeName(typeid(*procedure)));
    }
    DebugGui::Label(fmt::format("Entities: {}", Components::Get<EntityComponent>().EntityCount()));
    for (const auto& form : Components::Get<UIComponent>().GetAllLoadedUIForms()) {
        DebugGui::Label("Form: " + form->GetNode().Name());
    }
    for (const auto& pool : Components::Get<ObjectPoolComponent>().GetAllObjectPools()) {
        DebugGui::Label(fmt::format("Pool \"{}\": {}", pool->Name(), pool->Count()));
    }
}

} // namespace

void DebuggerComponent::SetActiveWindow(bool active)
{
    // The old listener goes first, so activating twice still leaves one listener, and the id
    // returns to 0, which ActiveWindow reads as inactive.
    DebugGui::Drawing().Remove(std::exchange(m_DrawListener, 0));
    if (active) {
        m_DrawListener = DebugGui::Drawing().Add(this, &DebuggerComponent::Draw);
    }
}

void DebuggerComponent::RegisterDebuggerWindow(const std::string& path, std::function<void()> draw)
{
    // A replaced page keeps its place, so m_Selected still points at the same path.
    const auto found = std::ranges::find(m_Pages, path, &Page::path);
    (found == m_Pages.end() ? m_Pages.emplace_back() : *found) = {path, std::move(draw)};
}

bool DebuggerComponent::SelectDebuggerWindow(std::string_view path)
{
    const auto found = std::ranges::find(m_Pages, path, &Page::path);
    if (found == m_Pages.end()) {
        return false;
    }
    m_Selected = found - m_Pages.begin();
    return true;
}

void DebuggerComponent::OnCreate()
{
    FrameworkComponent::OnCreate();
    // Fills index 0, the initial m_Selected, without which DrawPages would throw from at() on an
    // empty list.
    RegisterDebuggerWindow("Information", DrawInformation);
}

void DebuggerComponent::Draw()
{
    if (m_IsUnfolded) {
        return DebugGui::Panel("Debugger", m_IsUnfolded, [this] { DrawPages(); });
    }
    // A press takes effect at the next redraw, when the branch above draws the panel.
    m_IsUnfolded = DebugGui::CornerButton("Debug");
}

void DebuggerComponent::DrawPages()
{
    DebugGui::Row([this] {
        for (const Page& page : m_Pages) {
            if (DebugGui::Button(page.path)) {
                SelectDebuggerWindow(page.path);
            }
        }
    });
    // A copy, as a page may register pages.
    Guarded(std::function(m_Pages.at(m_Selected).draw));
}

} // namespace Vantor
