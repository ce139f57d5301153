#pragma once

#include "HotfixBusiness/FormTest.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/UI/Main/UIMainForm.h"
#include "HotfixBusiness/UI/RedPoint/RedPointSystem.h"

namespace Vantor {

// The overlay and the main screen of a player who is not connected.
class MainFormTest : public FormTest {
protected:
    MainFormTest() { RedPointSystem::Instance().InitRedPointTreeNode(); }

    static UIMainForm& OpenMain()
    {
        return *Open(UIFormId::UIMainForm, UIFormData{true, UIMainForm::kInBattle}).Get<UIMainForm>();
    }

    // For a test that needs a row which the game does not have.
    template <typename Row>
    static Row& Edit(const Row& row)
    {
        return const_cast<Row&>(row);
    }

    Node& m_Overlay = Open(UIFormId::UIFlyForm);
};

} // namespace Vantor
