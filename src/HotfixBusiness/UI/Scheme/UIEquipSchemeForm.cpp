/*
 * Shows one line-up scheme, whose number is in temp_SchemeIndex, and lets the player switch,
 * rename, edit or put it into use. The number shown is this form's own, while SchemeModule's
 * tempSava_SchemeIndex tells which one is in use; ShowScheme compares the two. Opening starts at
 * the scheme in use, a pick from the drop-down queries and shows another, and Yes asks for the
 * shown one to be used. The small form at the end asks for a new name.
 */
#include "HotfixBusiness/UI/Scheme/UIEquipSchemeForm.h"

#include "Bindings/UIEquipScheme_RechristenForm.h"
#include "Engine/Core/ClassRegistry.h"
#include "HotfixBusiness/Event/FurnaceEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/SchemeModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Scheme/SchemeNames.h"
#include "HotfixBusiness/UI/Scheme/UISchemeTotalItems.h"
#include "HotfixBusiness/UI/Widgets/UIGray.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {

VANTOR_CLASS(UIEquipSchemeForm);

void UIEquipSchemeForm::OnInit(const UserData& userData)
{
    UILocalForm::OnInit(userData);
    m_VGridV_SchemeTotalItems->Init(0, std::bind_front(&UIEquipSchemeForm::OnGetTotalItem, this));
    // There are as many entries as levels in S1008. The marked entry is the scheme shown, which
    // need not be the one in use, and it is read anew whenever a cell is filled.
    m_DropDown.Init({m_Btn_Suit, m_Img_Arrow, m_VListV_Condition, m_Btn_BgClose0},
                    {.unlockLevels = GameEntry::Tables().TbConst_Type().S1008,
                     .nameOf = SchemeNames::OfLineUp,
                     .selected = [this] { return temp_SchemeIndex; },
                     .onPick = std::bind_front(&UIEquipSchemeForm::IsShowViewItem, this)});
    m_Btn_Enamed->onClick.Add(
        this, [this] { UIExtension::OpenUIForm(UIFormId::UIEquipScheme_RechristenForm, temp_SchemeIndex); });
    m_Btn_CloseBg->onClick.Add(this, &UIEquipSchemeForm::Close);
    m_Btn_Yes->onClick.Add(this, [this] { Btn_YesClick(); });
}

void UIEquipSchemeForm::OnOpen(const UserData& userData)
{
    UILocalForm::OnOpen(userData);
    // Cleared on each opening, or a close after an earlier trip to the editor would still skip the
    // return to the scheme in use.
    m_IsLeavingForEditor = false;
    GetModule<SchemeModule>().ReturnToSchemeInUse();
    ShowScheme(GetModule<SchemeModule>().tempSava_SchemeIndex);
    OpenGridsRefresh();
    m_DropDown.Fold();
}

void UIEquipSchemeForm::OnClose(bool isShutdown, const UserData& userData)
{
    UILocalForm::OnClose(isShutdown, userData);
    m_DropDown.Recycle();
    m_VGridV_SchemeTotalItems->SetCount(0);
    // The other forms edit the scheme last queried, and show the one in use.
    if (!isShutdown && !m_IsLeavingForEditor) {
        GetModule<SchemeModule>().ReturnToSchemeInUse();
    }
}

void UIEquipSchemeForm::OnRegisterEvent()
{
    // A new name changes only the title, while changed equipment redraws the cells, whose number
    // stays the same.
    GameEntry::Event().Subscribe<ChangeSchemeNameSuccessEventArgs>(this, &UIEquipSchemeForm::RefreshName);
    GameEntry::Event().Subscribe<EquipListRefreshSuccessEventArgs, EquipWearSuccessEventArgs>(
        this, [this] { m_VGridV_SchemeTotalItems->Refresh(); });
}

void UIEquipSchemeForm::OpenGridsRefresh()
{
    m_VGridV_SchemeTotalItems->SetCount(UISchemeTotalItems::kKinds);
    m_VGridV_SchemeTotalItems->Refresh();
}

void UIEquipSchemeForm::OpenEditor()
{
    auto& schemes = GetModule<SchemeModule>();
    // Kept for the close button of the equipment editor, which goes back to this number.
    schemes.temp_OldEquipIndex = schemes.temp_EquipIndex;
    // Has to be set before Close, since OnClose reads it to leave the shown scheme as the one the
    // editor works on.
    m_IsLeavingForEditor = true;
    UIExtension::OpenUIForm(UIFormId::UIEquipScheme_TweaksForm);
    Close();
}

void UIEquipSchemeForm::ShowScheme(int index)
{
    temp_SchemeIndex = index;
    const bool isInUse = index == GetModule<SchemeModule>().tempSava_SchemeIndex;
    // The scheme in use can't be chosen again: its button is both disabled and grey.
    m_Btn_Yes->SetInteractable(!isInUse);
    UIGray::SetGray(m_Btn_Yes->Get<Image>(), isInUse);
    RefreshName();
    m_VGridV_SchemeTotalItems->Refresh();
}

void UIEquipSchemeForm::RefreshName()
{
    m_TxtM_ConName->SetText(SchemeNames::OfLineUp(temp_SchemeIndex));
}

Ref<RecyclingCell> UIEquipSchemeForm::OnGetTotalItem(int index)
{
    RecyclingCell& cell = m_VGridV_SchemeTotalItems->NewCell("UISchemeTotalItems");
    cell.Get<UISchemeTotalItems>()->SetPageDatas(temp_SchemeIndex, index);
    return cell;
}

void UIEquipSchemeForm::IsShowViewItem(int index)
{
    // The reply isn't awaited, so the form switches at once and draws what the modules hold at
    // that moment.
    GetModule<SchemeModule>().QuerySchemeRequest(index);
    ShowScheme(index);
    m_DropDown.Fold();
}

Task<> UIEquipSchemeForm::Btn_YesClick()
{
    constexpr int kEveryBattle = 0;
    // Taken before the wait, because the form may be closed, or closed and opened again, by the
    // time the reply is there.
    const CancellationToken opening = WhileOpen();
    UIHelper::Toast(Localize(LanguageKey::Show_Text_10141));
    co_await GetModule<SchemeModule>().ChangeGameSchemeRequest(kEveryBattle, temp_SchemeIndex);
    if (!opening.IsCancelled()) {
        // Shows what the module now holds as in use, not the number that was asked for, so the
        // form and its button follow the actual outcome.
        ShowScheme(GetModule<SchemeModule>().tempSava_SchemeIndex);
    }
}

// Asks for the new name of the scheme whose number it is opened with.
class UIEquipScheme_RechristenForm final : public UIEquipScheme_RechristenFormBindings<UILocalForm> {
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_Btn_Use->onClick.Add(this, &UIEquipScheme_RechristenForm::Btn_Use);
        m_Input_Rechristen->onTap.Add(this, &UIEquipScheme_RechristenForm::textClick);
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        // Scheme numbers start at 1, so 0 or less becomes 1.
        index = std::max(userData.Get<int>(), 1);
        m_Input_Rechristen->SetText(Localize(LanguageKey::Show_Text_10110));
    }

    // Every tap empties the field, be it of the prompt set by OnOpen or of text typed before.
    void textClick() { m_Input_Rechristen->SetText({}); }

    void Btn_Use()
    {
        const std::string name = m_Input_Rechristen->Text();
        if (const std::string objection = SchemeNames::Objection(name); !objection.empty()) {
            UIHelper::Toast(objection);
            // The form stays open with the text in place, so the player can correct it.
            return;
        }
        UIHelper::Toast(Localize(LanguageKey::Show_Text_10057));
        GetModule<SchemeModule>().ChangeSchemeNameRequest(index, name);
        Close();
    }

    int index = 1;
};

VANTOR_CLASS(UIEquipScheme_RechristenForm);

} // namespace Vantor
