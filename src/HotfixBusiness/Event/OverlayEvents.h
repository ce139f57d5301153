#pragma once

#include "Framework/Event/GameEvent.h"

namespace Vantor {

struct UIToastEventArgs : ClearedGameEvent<UIToastEventArgs> {
    std::string Text; // ready to be shown
};

// Shows or hides the small loading indicator.
struct UIEasyLoadingChangeEventArgs : GameEvent<UIEasyLoadingChangeEventArgs> {
    void Clear() { IsShow = false; }

    bool IsShow = false;
    bool IconShow = false;
    std::string Content;
};

} // namespace Vantor
