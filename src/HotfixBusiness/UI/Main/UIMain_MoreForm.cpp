/*
 * Fills a recycling grid with six entries and lets a tap on the last of them lead to the scheme
 * form. Opening sets the grid's count, the grid then asks OnGetItem for a cell by index, and the
 * cell is bound once and dressed for that index. Cells are reused, so whatever depends on the
 * index, including the flag that the tap handler reads later, has to be set again in
 * GetMoreItemIndex.
 */
#include "HotfixBusiness/UI/Main/UIMain_MoreForm.h"

#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/UnlockModule.h"
#include "HotfixBusiness/Net/LoginModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Scheme/UIEquipSchemeForm.h"
#include "HotfixBusiness/UI/Widgets/UIGray.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

constexpr int kEntryCount = 6;
constexpr int kSchemesEntry = 5;
constexpr int kSchemesFunction = 1002;

} // namespace

VANTOR_CLASS(UIMain_MoreItems);
VANTOR_CLASS(UIMain_MoreForm);

void UIMain_MoreItems::OnInit()
{
    // OnGetItem calls this for a reused cell too. Without the guard the handler would be added
    // again and one tap would act twice.
    if (!std::exchange(m_IsInit, true)) {
        GetBindComponents(GetNode());
        m_Btn_Preset->onClick.Add(this, &UIMain_MoreItems::OnPresetEvent);
    }
}

void UIMain_MoreItems::GetMoreItemIndex(int index)
{
    // The names count from 1: index 0 takes "gdcd_icon_01" and "Show_Text_10131", index 5
    // "gdcd_icon_06" and "Show_Text_10136".
    SetSpriteExtensions::SetSpriteByName(m_Img_Icon, "UIMain", Format("gdcd_icon_0{0}", index + 1));
    m_TxtM_Name->SetTextKey(Format("Show_Text_1013{0}", index + 1));
    flag = index == kSchemesEntry;
    flag ? UIGray::Recovery(m_Img_Icon) : UIGray::SetUIGray(m_Img_Icon);
    // The five to come are greyed instead: they have no function to wait for.
    m_Lock_Function->SetFunctionId(flag ? static_cast<EFunctionUnlockID>(kSchemesFunction) : EFunctionUnlockID::None);
}

void UIMain_MoreItems::OnPresetEvent()
{
    if (!flag) {
        UIHelper::Toast(Localize(LanguageKey::Show_Text_10147));
    } else if (GetModule<UnlockModule>().GetFuncIsUnlock(kSchemesFunction, true)) {
        // A scheme form that is already open is refreshed in place. In both cases this menu closes
        // afterwards, while a locked function leaves it open.
        if (const auto schemes = UIExtension::GetUIForm<UIEquipSchemeForm>(UIFormId::UIEquipSchemeForm)) {
            schemes->OpenGridsRefresh();
        } else {
            UIExtension::OpenUIForm(UIFormId::UIEquipSchemeForm);
        }
        UIExtension::CloseUIForm(UIFormId::UIMain_MoreForm);
    }
}

void UIMain_MoreForm::OnInit(const UserData& userData)
{
    UILocalForm::OnInit(userData);
    m_VGridV_MoreFuncs->Init(0, [this](int index) { return OnGetItem(index); });
}

void UIMain_MoreForm::OnOpen(const UserData& userData)
{
    UILocalForm::OnOpen(userData);
    m_TxtM_PlayName->SetText(ToText(GetModule<LoginModule>().AccountId));
    m_VGridV_MoreFuncs->SetCount(kEntryCount);
}

void UIMain_MoreForm::OnClose(bool isShutdown, const UserData& userData)
{
    UILocalForm::OnClose(isShutdown, userData);
    m_VGridV_MoreFuncs->RecycleAll();
}

Ref<RecyclingCell> UIMain_MoreForm::OnGetItem(int itemIndex)
{
    RecyclingCell& cell = m_VGridV_MoreFuncs->NewCell("UIMain_MoreItems");
    const Ref<UIMain_MoreItems> entry = cell.Get<UIMain_MoreItems>();
    entry->OnInit();
    entry->GetMoreItemIndex(itemIndex);
    return cell;
}

} // namespace Vantor
