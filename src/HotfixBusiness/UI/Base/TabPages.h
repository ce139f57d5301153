#pragma once

#include "HotfixBusiness/UI/Base/UIEntities.h"
#include "Main.Runtime/Widgets/UIButtonSuper.h"

#include <functional>
#include <vector>

namespace Vantor {

// A row of tab buttons, each with its normal look as child 0 and its selected look as child 1.
class TabButtons {
public:
    static constexpr int kNone = -1;

    // `onSwitch` hears of every change, once the looks have changed.
    void Init(const Object* owner, std::vector<Ref<UIButtonSuper>> buttons, std::function<void(int index)> onSwitch);

    int Index() const { return m_TabIndex; }
    Vec2 SelectedPosition() const { return m_ListBtn.at(m_TabIndex)->GetRect().AnchoredPosition(); }
    // Nothing happens for the tab that is selected.
    void SwitchTab(int index);
    // Selects a tab, or none, whatever was selected.
    void Reset(int index);

private:
    std::vector<Ref<UIButtonSuper>> m_ListBtn;
    std::function<void(int)> m_OnSwitch;
    int m_TabIndex = kNone;
};

// The place of one page that is loaded on demand.
class PageSlot final : public Object {
public:
    // Replaces the page. The task gives none if it is replaced or closed in turn before it has loaded.
    template <std::derived_from<UISubView> Page>
    Task<Ref<UISubView>> Show(Ref<Node> parent)
    {
        Close();
        const Ref<UISubView> page = co_await EntityExtension::ShowUIItem<Page>(parent, m_TokenSource.Token());
        if (page) {
            m_TabView = page;
        }
        co_return page;
    }

    void Close();

private:
    Ref<UISubView> m_TabView;
    CancellationSource m_TokenSource;
};

} // namespace Vantor
