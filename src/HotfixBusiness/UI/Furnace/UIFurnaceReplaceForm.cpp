#include "Bindings/UIFurnaceReplaceForm.h"
#include "HotfixBusiness/Event/FurnaceEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/EquipInfoModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/Equipment/EquipViews.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

// Asks before a piece that beats the worn one is sold.
PromptArgs SellPrompt()
{
    PromptArgs prompt;
    prompt.Title = Localize(LanguageKey::Common_text03);
    prompt.Message = Localize(LanguageKey::Show_Text_10002);
    prompt.Mode = PromptArgs::kSureAndCancel;
    return prompt;
}

} // namespace

// One piece from the furnace beside the worn piece of its kind, to wear or to sell. It is opened with the EquipInfo.
class UIFurnaceReplaceForm final : public UIFurnaceReplaceFormBindings<UILocalForm> {
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_CompareItems = GetNode().GetAllInChildren<UIEquipInfo_CompareItem>();
        for (const Ref<UIEquipInfo_CompareItem>& panel : m_CompareItems) {
            panel->OnInit();
        }
        m_Btn_BgClose->onClick.Add(this, &UIFurnaceReplaceForm::Close);
        m_Btn_Sell->onClick.Add(this, &UIFurnaceReplaceForm::Btn_SellEvent);
        m_Btn_Equip->onClick.Add(this, &UIFurnaceReplaceForm::Btn_EquipEvent);
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        equipInfo = userData.As<EquipInfo>();
        RefreshView();
    }

    void OnRegisterEvent() override
    {
        GameEntry::Event().Subscribe<EquipWearSuccessEventArgs>(this, &UIFurnaceReplaceForm::OnEquipWearSuccess);
    }

    void OnClose(bool isShutdown, const UserData& userData) override
    {
        UILocalForm::OnClose(isShutdown, userData);
        for (const Ref<UIEquipInfo_CompareItem>& panel : m_CompareItems) {
            panel->OnClose();
        }
    }

    void RefreshView()
    {
        for (const Ref<UIEquipInfo_CompareItem>& panel : m_CompareItems) {
            panel->OnInit();
            panel->RefreshView(equipInfo);
        }
        const bool isSold = EquipInfoModule::GetOldEquip(equipInfo) != nullptr;
        m_Btn_Sell->SetActive(isSold);
        m_TxtM_Waits->SetText(Localize(IsTakenOff() ? LanguageKey::Furnace_TakenOff
                                       : isSold     ? LanguageKey::Furnace_DecideFirst
                                                    : LanguageKey::Furnace_WearFirst));
    }

    // The piece that the last wear replaced: it looks like any other unworn piece, and the player is told that it is
    // his own, back from the slot, and not a new find. So it is also when the furnace shows it again later.
    bool IsTakenOff() const
    {
        const EquipInfoPtr& old = GetModule<FurnaceModule>().Old;
        return old && equipInfo && old->uid() == equipInfo->uid();
    }

    void Btn_EquipEvent() const
    {
        FurnaceModule& furnace = GetModule<FurnaceModule>();
        furnace.WearEquipRequest(equipInfo->uid(), furnace.GetCurrentSchemeDataId());
    }

    void Btn_SellEvent()
    {
        const EquipInfoPtr worn = EquipInfoModule::GetOldEquip(equipInfo);
        if (worn) {
            if (EquipInfoModule::IsAttrGreater(equipInfo, worn)) {
                PromptArgs prompt = SellPrompt();
                prompt.OnSureAction = [piece = equipInfo] {
                    GetModule<FurnaceModule>().EquipSellRequest(piece->uid());
                    GetModule<FurnaceModule>().current = piece;
                };
                UIHelper::ShowPrompt(std::move(prompt));
            } else {
                GetModule<FurnaceModule>().EquipSellRequest(equipInfo->uid());
            }
            GameEntry::Event().Fire(FurnaceEquipSellEventArgs::Create(equipInfo->uid()));
        }
        Close();
    }

    void OnEquipWearSuccess()
    {
        FurnaceModule& furnace = GetModule<FurnaceModule>();
        if (furnace.Old) {
            // The piece just taken off is the next to decide on.
            equipInfo = furnace.Old;
            RefreshView();
            return;
        }
        // The module has taken the worn piece off the waiting list already; the output form shows what is left.
        if (!furnace.equipInfoList.empty()) {
            std::erase(furnace.equipInfoList, equipInfo);
            GameEntry::Event().Fire(EquipWearListSuccessEventArgs::Create());
        }
        Close();
    }

    std::vector<Ref<UIEquipInfo_CompareItem>> m_CompareItems;
    EquipInfoPtr equipInfo;
};

VANTOR_CLASS(UIFurnaceReplaceForm);

} // namespace Vantor
