/*
 * Marks one tab button as selected and reports the change, and keeps the place of one page loaded
 * on demand, where a new page or a close hides the old one and cancels a load still under way.
 */
#include "HotfixBusiness/UI/Base/TabPages.h"

#include <utility>

namespace Vantor {

void TabButtons::Init(const Object* owner, std::vector<Ref<UIButtonSuper>> buttons, std::function<void(int)> onSwitch)
{
    m_ListBtn = std::move(buttons);
    m_OnSwitch = std::move(onSwitch);
    for (int index = 0; index < std::ssize(m_ListBtn); ++index) {
        m_ListBtn[index]->onClick.Add(owner, [this, index] { SwitchTab(index); });
    }
}

void TabButtons::SwitchTab(int index)
{
    if (index != m_TabIndex) {
        Reset(index);
    }
}

void TabButtons::Reset(int index)
{
    // Set before m_OnSwitch runs, so the callback already reads the new tab from Index().
    m_TabIndex = index;
    for (int i = 0; i < std::ssize(m_ListBtn); ++i) {
        m_ListBtn[i]->GetNode().Child(0)->SetActive(i != index);
        m_ListBtn[i]->GetNode().Child(1)->SetActive(i == index);
    }
    if (index != kNone) {
        m_OnSwitch(index);
    }
}

void PageSlot::Close()
{
    EntityExtension::HideUIItem(std::exchange(m_TabView, nullptr));
    m_TokenSource.Renew();
}

} // namespace Vantor
