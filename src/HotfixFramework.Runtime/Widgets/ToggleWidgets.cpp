/*
 * A row of tabs built from toggles, and a toggle that plays a sound when clicked. OnInit numbers
 * the toggles below the group and ties each one's onValueChanged to Report, which updates the
 * current toggle and the tab's looks before it calls the owner's callback. Until OnInit has run
 * the list is empty, so GetToggle returns null for every index and opening a tab does nothing.
 */
#include "HotfixFramework.Runtime/Widgets/ToggleWidgets.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Framework/Sound/SoundComponent.h"
#include "HotfixCommon/Constant/Constant.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/GameEntry.h"

#include <utility>

namespace Vantor {

VANTOR_CLASS(UIToggleExtension);
VANTOR_CLASS(UIToggleInfo);
VANTOR_CLASS(UIToggleGroupExtension);

void UIToggleExtension::HandlePointerClick(const PointerEvent& event)
{
    Toggle::HandlePointerClick(event);
    GameEntry::Sound().PlaySound(AssetUtility::Sound::GetUISoundAsset("ui_click_button.mp3"),
                                 Constant::SoundGroup::UISound);
}

void UIToggleInfo::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("normalT", normalT);
    fields.Read("selectedT", selectedT);
    fields.Read("lockT", lockT);
}

void UIToggleInfo::Switch(bool isOn)
{
    // Either node may be left out of the template. lockT is not touched here.
    if (normalT) {
        normalT->SetActive(!isOn);
    }
    if (selectedT) {
        selectedT->SetActive(isOn);
    }
}

void UIToggleGroupExtension::OnInit(Callback callback)
{
    m_Callback = std::move(callback);
    m_Toggles = GetNode().GetAllInChildren<Toggle>();
    for (int index = 0; index < std::ssize(m_Toggles); ++index) {
        Toggle& toggle = *m_Toggles[index];
        // Without this, a second OnInit would make one change call Report twice.
        toggle.onValueChanged.RemoveAll(this); // of an earlier OnInit
        toggle.SetGroup(this);
        // The index is captured by value, as each handler must keep the number of its own toggle.
        toggle.onValueChanged.Add(this, [this, index](bool isOn) { Report(index, isOn); });
        // Sets the looks only; the toggle's own state stays as it is.
        toggle.Get<UIToggleInfo>()->Switch(false);
    }
}

void UIToggleGroupExtension::OnOpen(int index)
{
    // Report needs a valid index. An index out of range is not open, so it goes to SwitchTab,
    // which ignores it.
    IsOpen(index) ? Report(index, true) : SwitchTab(index);
}

void UIToggleGroupExtension::SwitchTab(int index)
{
    if (const Ref<Toggle> toggle = GetToggle(index)) {
        toggle->SetOn(true);
    }
}

void UIToggleGroupExtension::CloseAll()
{
    // m_CurToggle is emptied first, so whatever SetOn sets off already sees no current toggle.
    if (const Ref<Toggle> toggle = std::exchange(m_CurToggle, nullptr)) {
        toggle->SetOn(false);
    }
}

bool UIToggleGroupExtension::IsOpen(int index) const
{
    const Ref<Toggle> toggle = GetToggle(index);
    return toggle && toggle->IsOn();
}

bool UIToggleGroupExtension::IsAllClose() const
{
    return !ActiveToggle();
}

Ref<Toggle> UIToggleGroupExtension::GetToggle(int index) const
{
    return index >= 0 && index < std::ssize(m_Toggles) ? m_Toggles[index] : nullptr;
}

void UIToggleGroupExtension::ToggleChanged(Toggle& toggle, bool isOn)
{
    if (isOn) {
        m_CurToggle = toggle;
    } else if (m_CurToggle == &toggle) {
        // Only the current toggle may clear this: if tab 2 turns on before tab 1 reports off, tab
        // 2 stays current.
        m_CurToggle = nullptr;
    }
    toggle.Get<UIToggleInfo>()->Switch(isOn);
}

void UIToggleGroupExtension::Report(int index, bool isOn)
{
    ToggleChanged(*GetToggle(index), isOn);
    if (m_Callback) {
        m_Callback(index, isOn);
    }
}

} // namespace Vantor
