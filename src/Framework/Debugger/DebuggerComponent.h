#pragma once

#include "Engine/Core/Signal.h"
#include "Framework/Base/FrameworkComponent.h"

namespace Vantor {

// The developers' overlay: a small panel that unfolds into pages, which draw with DebugGui.
class DebuggerComponent final : public FrameworkComponent {
public:
    // Whether the overlay is there at all, and whether it is unfolded.
    bool ActiveWindow() const { return m_DrawListener != 0; }
    void SetActiveWindow(bool active);
    bool ShowFullWindow() const { return m_IsUnfolded; }
    void SetShowFullWindow(bool unfolded) { m_IsUnfolded = unfolded; }

    // Adds a page such as "Other/Custom", or replaces it. `draw` runs at every redraw while the page is shown.
    void RegisterDebuggerWindow(const std::string& path, std::function<void()> draw);
    // False if there is no such page.
    bool SelectDebuggerWindow(std::string_view path);

private:
    struct Page {
        std::string path;
        std::function<void()> draw;
    };

    void OnCreate() override;
    void Draw();
    void DrawPages();

    std::vector<Page> m_Pages;
    size_t m_Selected = 0;
    ListenerId m_DrawListener = 0;
    bool m_IsUnfolded = false;
};

} // namespace Vantor
