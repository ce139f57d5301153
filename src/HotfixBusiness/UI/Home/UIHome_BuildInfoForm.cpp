#include "Bindings/UIHome_BuildInfoForm.h"

#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/Home/HomeRows.h"

namespace Vantor {

// The frame for a building's figures: its next level's cost, its store and the player's goods.
class UIHome_BuildInfoForm final : public UIHome_BuildInfoFormBindings<UILocalForm> {
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_UpLeveList = m_Rect_UpLevelPool->GetInChildren<UIUpLevelOrCreate>();
        m_FullBtuList = m_Rect_FullOBtuPool->GetInChildren<UIFullOrButPao>();
        m_BuildInfoList = m_Rect_ShowBuildInfoPool->GetInChildren<UIShowOwnItem>();
    }

    Ref<UIUpLevelOrCreate> m_UpLeveList;
    Ref<UIFullOrButPao> m_FullBtuList;
    Ref<UIShowOwnItem> m_BuildInfoList;
};

VANTOR_CLASS(UIHome_BuildInfoForm);
VANTOR_CLASS(UIUpLevelOrCreate);
VANTOR_CLASS(UIFullOrButPao);
VANTOR_CLASS(UIShowOwnItem);

} // namespace Vantor
