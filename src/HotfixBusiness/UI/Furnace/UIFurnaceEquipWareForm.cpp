/*
 * Lists the waiting pieces of the furnace module and keeps no copy of them: the cells and the
 * count are read from equipInfoList at each refresh. Events about sold or worn pieces make the
 * form refresh, or hand over to the replace form when a single piece is left. Selling all sends
 * the uids in one request, after a prompt if a piece beats the worn one.
 */
#include "Bindings/UIFurnaceEquipWareForm.h"
#include "HotfixBusiness/Event/FurnaceEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/EquipInfoModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/Equipment/EquipViews.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

FurnaceModule& Furnace()
{
    return GetModule<FurnaceModule>();
}

} // namespace

// All the pieces that the furnace gave and that wait for a decision, to look at one by one or to sell together.
class UIFurnaceEquipWareForm final : public UIFurnaceEquipWareFormBindings<UILocalForm> {
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_Btn_AllSell->onClick.Add(this, &UIFurnaceEquipWareForm::OnAllSellClick);
        m_Btn_Close->onClick.Add(this, &UIFurnaceEquipWareForm::Close);
        m_HGridV_EquipItemsList->Init(0, [this](int index) { return OnGetItem(index); });
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        RefreshGrid();
    }

    void OnRegisterEvent() override
    {
        auto& events = GameEntry::Event();
        events.Subscribe<EquipSellSuccessEventArgs, EquipWearListSuccessEventArgs>(
            this, &UIFurnaceEquipWareForm::OnPendingShrunk);
        // This event just redraws; the check for a nearly empty list belongs to the two events
        // above.
        events.Subscribe<FurnaceEquipWearEventArgs>(this, &UIFurnaceEquipWareForm::RefreshGrid);
    }

    void OnClose(bool isShutdown, const UserData& userData) override
    {
        UILocalForm::OnClose(isShutdown, userData);
        m_HGridV_EquipItemsList->RecycleAll();
    }

    Ref<RecyclingCell> OnGetItem(int index)
    {
        const auto& pending = Furnace().equipInfoList;
        if (index < 0 || index >= std::ssize(pending)) {
            return nullptr;
        }
        RecyclingCell& cell = m_HGridV_EquipItemsList->NewCell("UIEquipInfo_UIEquipItem");
        const Ref<UIEquipInfo_UIEquipItem> item = cell.Get<UIEquipInfo_UIEquipItem>();
        item->OnInit();
        item->InitViewByWare(pending[index], false, -1);
        return cell;
    }

    void RefreshGrid()
    {
        m_HGridV_EquipItemsList->SetCount(static_cast<int>(Furnace().equipInfoList.size()));
        m_HGridV_EquipItemsList->Refresh();
    }

    void OnPendingShrunk()
    {
        const auto& pending = Furnace().equipInfoList;
        // A list of one is not worth showing: going from 3 pieces to 2 redraws the grid, from 2 to
        // 1 opens the replace form with the last piece, and an empty list just closes.
        if (pending.size() <= 1) {
            if (!pending.empty()) {
                UIExtension::OpenUIForm(UIFormId::UIFurnaceReplaceForm, pending.front());
            }
            Close();
            return;
        }
        RefreshGrid();
    }

    // One better piece is enough for the prompt, which then covers the whole sale.
    static bool IsOpenTipForm()
    {
        return std::ranges::any_of(Furnace().equipInfoList, [](const EquipInfoPtr& piece) {
            return EquipInfoModule::IsAttrGreater(piece, EquipInfoModule::GetOldEquip(piece));
        });
    }

    void OnAllSellClick()
    {
        // Raised before the prompt is answered, so cancelling has to lower it again.
        Furnace().SellFlag = true;
        std::vector<int> ids;
        for (const EquipInfoPtr& piece : Furnace().equipInfoList) {
            ids.push_back(piece->uid());
        }
        if (IsOpenTipForm()) {
            PromptArgs prompt;
            prompt.Title = Localize(LanguageKey::Common_text03);
            prompt.Message = Localize(LanguageKey::Show_Text_10002);
            prompt.Mode = PromptArgs::kSureAndCancel;
            // The uids are captured by value and the form itself is not captured, because Close
            // below runs before the player answers.
            prompt.OnSureAction = [ids] { Furnace().EquipSellRequest(ids); };
            prompt.OnCancelAction = [] { Furnace().SellFlag = false; };
            UIHelper::ShowPrompt(std::move(prompt));
        } else {
            Furnace().EquipSellRequest(ids);
        }
        Close();
    }
};

VANTOR_CLASS(UIFurnaceEquipWareForm);

} // namespace Vantor
