/*
 * Holds the parts of a form that need the full UIGroup and UIComponent types, and ignores calls on
 * a closed form.
 */
#include "Framework/UI/UIFormLogic.h"

#include "Framework/UI/UIComponent.h"

#include <utility>

namespace Vantor {

UIGroup& UIFormLogic::Group() const
{
    return *m_Group;
}

void UIFormLogic::SetVisible(bool visible)
{
    // A repeated value stops here, so InternalSetVisible runs on changes only.
    if (m_Available && std::exchange(m_Visible, visible) != visible) {
        Guarded([&] { InternalSetVisible(visible); });
    }
}

void UIFormLogic::OnDestroy()
{
    if (const auto ui = m_Available ? Components::Find<UIComponent>() : nullptr) {
        ui->CloseUIForm(this);
    }
}

} // namespace Vantor
