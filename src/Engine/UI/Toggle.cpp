/*
 * Switches a control on and off, and keeps a group to one member that is on. Clicks and setters
 * end in Switch, which stores the state, shows the marks, switches the others off and reports
 * last. Toggles enter and leave the group's member list through SetGroup.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"

#include <utility>

namespace Vantor {

VANTOR_CLASS(Toggle);
VANTOR_CLASS(ToggleGroup);

void Toggle::Load(const Fields& fields)
{
    Selectable::Load(fields);
    fields.Read("on", m_IsOn);
    fields.Read("group", m_Group);
    fields.Read("mark", m_Mark);
    fields.Read("offMark", m_OffMark);
}

void Toggle::OnCreate()
{
    // Load only stored the group; this enters the toggle in its list. If several load as on, the
    // last one created wins.
    SetGroup(m_Group);
    ShowMarks();
}

void Toggle::SetGroup(Ref<ToggleGroup> group)
{
    if (m_Group) {
        // Removing this toggle first keeps it from being listed twice when it joins the same group
        // again.
        std::erase_if(m_Group->m_Members, [this](const Ref<Toggle>& member) { return !member || member == this; });
    }
    m_Group = Ref<ToggleGroup>::Lasting(group.Get());
    if (m_Group) {
        m_Group->m_Members.push_back(Ref<Toggle>::Lasting(this));
        SwitchOthersOff(true);
    }
}

void Toggle::HandlePointerClick(const PointerEvent& event)
{
    const bool mustStayOn = m_IsOn && m_Group && !m_Group->AllowsSwitchOff();
    if (Accepts(event) && !mustStayOn) {
        SetOn(!m_IsOn);
    }
}

void Toggle::Switch(bool on, bool notifies)
{
    if (std::exchange(m_IsOn, on) == on) {
        return;
    }
    ShowMarks();
    SwitchOthersOff(notifies);
    // A listener of the old toggle may have switched this one back.
    if (notifies && m_IsOn == on) {
        onValueChanged.CallGuarded(on);
    }
}

void Toggle::SwitchOthersOff(bool notifies)
{
    // The conditional yields a copy of the list, so a listener may change the group during the
    // loop.
    for (const Ref<Toggle>& other : m_Group ? m_Group->m_Members : std::vector<Ref<Toggle>>()) {
        // Tested for each member, as a listener may have switched this toggle off meanwhile.
        if (m_IsOn && other && other != this) {
            other->Switch(false, notifies);
        }
    }
}

void Toggle::ShowMarks()
{
    if (m_Mark) {
        m_Mark->SetActive(m_IsOn);
    }
    if (m_OffMark) {
        m_OffMark->SetActive(!m_IsOn);
    }
}

void ToggleGroup::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("allowSwitchOff", m_AllowsSwitchOff);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const
{
    const auto on = std::ranges::find_if(m_Members, [](const Ref<Toggle>& member) { return member && member->IsOn(); });
    return on != m_Members.end() ? *on : nullptr;
}

} // namespace Vantor
