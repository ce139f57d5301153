#pragma once

#include "Engine/UI/RecyclingView.h"

#include <functional>

namespace Vantor {

class Image;
class UIButtonSuper;

// The list of schemes that unfolds from a button. Its entries are locked until the player has their levels.
class SchemeDropDown final : public Object {
public:
    struct Widgets {
        Ref<UIButtonSuper> button;
        Ref<Image> arrow;
        Ref<RecyclingView> list;
        Ref<UIButtonSuper> background; // closes the list
    };

    // These take and give the schemes' numbers, from 1.
    struct Schemes {
        std::vector<int> unlockLevels;
        std::function<std::string(int)> nameOf;
        std::function<int()> selected;
        std::function<void(int)> onPick;
    };

    void Init(Widgets widgets, Schemes schemes);
    void Fold();
    void Recycle() { m_Widgets.list->RecycleAll(); }

private:
    void SetUnfolded(bool isUnfolded);
    Ref<RecyclingCell> OnGetCell(int index);

    Widgets m_Widgets;
    Schemes m_Schemes;
};

} // namespace Vantor
