#pragma once

#include "Engine/UI/Toggle.h"

namespace Vantor {

// A toggle that clicks audibly.
class UIToggleExtension final : public Toggle {
public:
    void HandlePointerClick(const PointerEvent& event) override;
};

// The looks of one tab, beside its toggle. Template fields: normalT, selectedT, lockT (all @node).
class UIToggleInfo final : public Behaviour {
public:
    void Load(const Fields& fields) override;

    void Switch(bool isOn);

    Ref<Node> normalT;
    Ref<Node> selectedT;
    Ref<Node> lockT;
    std::function<void()> action;
};

// A row of tabs that reports changes by index. Every toggle below it has a UIToggleInfo.
// An index without a toggle is ignored.
class UIToggleGroupExtension final : public ToggleGroup {
public:
    using Callback = std::function<void(int index, bool isOn)>;

    // Collects the active toggles and shows them as off.
    void OnInit(Callback callback);
    // Turns a tab on, and reports it even if it was on already.
    void OnOpen(int index);
    void SwitchTab(int index);
    void CloseAll();

    bool IsOpen(int index) const;
    bool IsAllClose() const;
    Ref<Toggle> GetToggle(int index) const;
    void ToggleChanged(Toggle& toggle, bool isOn);

private:
    void Report(int index, bool isOn);

    std::vector<Ref<Toggle>> m_Toggles;
    Ref<Toggle> m_CurToggle;
    Callback m_Callback;
};

} // namespace Vantor
