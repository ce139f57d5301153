/*
 * Passes the stick's direction to the player's character on each update, fades the form in as it
 * opens and hides three of its buttons then. The click that opens the recruitment form is added in
 * OnInit.
 */
#include "Bindings/UIHomeForm.h"

#include "HotfixBusiness/Home/Character/PlayerEntity.h"
#include "HotfixBusiness/Home/Character/PlayerEntityManager.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {

// The home's own form: the stick that steers the character.
class UIHomeForm final : public UIHomeFormBindings<UILocalForm> {
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_Btn_HomeMine->onClick.Add(this, [] { UIExtension::OpenUIForm(UIFormId::UIHome_RecruitmentForm); });
    }

    void OnOpen(const UserData& userData) override
    {
        constexpr float kFadeSeconds = 0.5f;
        UILocalForm::OnOpen(userData);
        UIHelper::DoFadeForm(this, 0, 1, kFadeSeconds);
        for (const Ref<UIButtonSuper>& button : {m_Btn_HomeLevel, m_Btn_HomeMine, m_Btn_HomeWood}) {
            button->SetActive(false);
        }
    }

    void OnUpdate(float elapseSeconds, float realElapseSeconds) override
    {
        UILocalForm::OnUpdate(elapseSeconds, realElapseSeconds);
        // The character is looked up anew each time, so the stick does nothing while there is
        // none. The dragging flag is passed on even when false, which is how the character learns
        // that the stick was let go.
        if (const Ref<PlayerEntity> character = PlayerEntityManager::Instance().playerEntity) {
            character->MoveTarget(m_Joystick_Main->GetDirect(), m_Joystick_Main->IsDraging());
        }
    }
};

VANTOR_CLASS(UIHomeForm);

} // namespace Vantor
