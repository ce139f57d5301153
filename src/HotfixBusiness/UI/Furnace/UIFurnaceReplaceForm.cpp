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
        m_Main = GetNode().Find("Main").As<RectNode>();
        m_Panels = m_Main->Find("Panels").As<RectNode>();
        m_Room = m_Main->SizeDelta().y - m_Panels->SizeDelta().y;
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
        // The word names only the buttons that show: a piece taken off in one gear set may come back while another,
        // with nothing of its kind worn, is the current one.
        const bool isTakenOff = IsTakenOff();
        m_TxtM_Waits->SetText(Localize(isTakenOff && isSold ? LanguageKey::Furnace_TakenOff
                                       : isTakenOff         ? LanguageKey::Furnace_TakenOffWear
                                       : isSold             ? LanguageKey::Furnace_DecideFirst
                                                            : LanguageKey::Furnace_WearFirst));
        FitCards();
    }

    // The piece that the last wear replaced: it looks like any other unworn piece, and the player is told that it is
    // his own, back from the slot, and not a new find. So it is also when the furnace shows it again later.
    bool IsTakenOff() const
    {
        const EquipInfoPtr& old = GetModule<FurnaceModule>().Old;
        return old && equipInfo && old->uid() == equipInfo->uid();
    }

    // The cards are as high as the taller of them needs and stand on the buttons, with the word above them: the
    // battle goes on above, and its boss and ship stay in sight. A piece of many lines may take the screen's height.
    void FitCards()
    {
        float height = 0;
        for (const Ref<UIEquipInfo_CompareItem>& panel : m_CompareItems) {
            if (panel->GetNode().IsActive()) {
                height = std::max(height, panel->FittingHeight());
            }
        }
        const auto& screen = dynamic_cast<const RectNode&>(GetNode());
        const float highest = screen.Height() - m_Main->AnchoredPosition().y - kAboveMain - m_Room;
        height = std::min(height, highest);
        for (const Ref<UIEquipInfo_CompareItem>& panel : m_CompareItems) {
            dynamic_cast<RectNode&>(panel->GetNode()).SetHeight(height);
        }
        m_Panels->SetHeight(height);
        m_Main->SetHeight(height + m_Room);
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

    // The word over the cards and the bars at the top of the screen, which the cards stay below.
    static constexpr float kAboveMain = 200;

    std::vector<Ref<UIEquipInfo_CompareItem>> m_CompareItems;
    EquipInfoPtr equipInfo;
    Ref<RectNode> m_Main;   // the cards and the buttons below them
    Ref<RectNode> m_Panels; // the cards side by side
    float m_Room = 0;       // what the cards' group leaves of its own height to the buttons and the titles
};

VANTOR_CLASS(UIFurnaceReplaceForm);

} // namespace Vantor
