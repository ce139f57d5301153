#pragma once

#include "Engine/UI/Selectable.h"

#include <vector>

namespace Vantor {

class ToggleGroup;

// A control that a click switches on and off.
// Template fields: on (false), group (@node), mark (@node that is active while on), offMark (@node, while off).
class Toggle : public Selectable, public IClickHandler {
public:
    void Load(const Fields& fields) override;

    bool IsOn() const { return m_IsOn; }
    // Notifies inside the call, and only of a real change. In a group the old toggle reports before the new one.
    void SetOn(bool on) { Switch(on, true); }
    void SetOnWithoutNotify(bool on) { Switch(on, false); }

    Ref<ToggleGroup> Group() const { return m_Group; }
    void SetGroup(Ref<ToggleGroup> group);

    void HandlePointerClick(const PointerEvent& event) override;

    Signal<bool> onValueChanged;

protected:
    void OnCreate() override;

private:
    void Switch(bool on, bool notifies);
    void SwitchOthersOff(bool notifies);
    void ShowMarks();

    Ref<ToggleGroup> m_Group;
    Ref<Node> m_Mark;
    Ref<Node> m_OffMark;
    bool m_IsOn = false;
};

// Keeps at most one of its toggles on. Code may always switch all off.
// Template fields: allowSwitchOff (false: a click leaves the toggle that is on as it is).
class ToggleGroup : public Behaviour {
public:
    void Load(const Fields& fields) override;

    bool AllowsSwitchOff() const { return m_AllowsSwitchOff; }
    // The toggle that is on, or none.
    Ref<Toggle> ActiveToggle() const;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> m_Members;
    bool m_AllowsSwitchOff = false;
};

} // namespace Vantor
