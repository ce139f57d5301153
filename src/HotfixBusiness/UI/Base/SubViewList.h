#pragma once

#include "Engine/Core/Object.h"

namespace Vantor {

class UILogicSubView;

// The sub-views to which a form or a sub-view passes its steps on, in the order of their adding.
class SubViewList {
public:
    void Add(Ref<UILogicSubView> view) { m_Views.push_back(view); }
    // Removes its first occurrence, if any.
    void Remove(Ref<UILogicSubView> view);

    // Skips those that have been destroyed. An error ends the pass and reaches the caller.
    template <typename Step, typename... Arguments>
    void Call(Step step, const Arguments&... arguments) const
    {
        // By index, as a step may change the list.
        for (size_t i = 0; i < m_Views.size(); ++i) {
            if (UILogicSubView* view = m_Views[i].Get()) {
                std::invoke(step, *view, arguments...);
            }
        }
    }

private:
    std::vector<Ref<UILogicSubView>> m_Views;
};

} // namespace Vantor
