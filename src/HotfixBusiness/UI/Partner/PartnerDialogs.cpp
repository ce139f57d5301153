// The dialogs that take a hero out of the line-up, replace it, or bring it back to level 1.

#include "Bindings/UIPartner_ConfirmRebirthForm.h"
#include "Bindings/UIPartner_ConfirmReplaceForm.h"
#include "Bindings/UIPartner_RebirthForm.h"
#include "Bindings/UIPartner_ReplacementForm.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/SchemeModule.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/Equipment/EquipViews.h"
#include "HotfixBusiness/UI/Item/GoodsItem.h"
#include "HotfixBusiness/UI/Partner/HeroDisplay.h"
#include "HotfixBusiness/UI/Partner/PartnerWidgets.h"
#include "HotfixBusiness/UI/Partner/UIPartner_OverviewForm.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

constexpr int kReturnedPercent = 100;

int SchemeInUse()
{
    return GetModule<SchemeModule>().temp_SchemeIndex;
}

std::string HeroName(int heroId)
{
    return Localize(HeroDisplay::Row(heroId).Name);
}

// Takes the hero out of its place as it is.
void TakeDown(int heroId)
{
    PartnerModule& partners = GetModule<PartnerModule>();
    partners.HeroUnBattleRequest(partners.GetUnBattleIndex(heroId), heroId, false, SchemeInUse());
}

// What the levels and the stages below the hero's have cost, in 64 bits, as the equipment cell reckons it for the
// materials it can show. Item cells show them here, in their items' own frames.
int64_t LevelRefund(const HeroInfo& hero)
{
    return UIEquipInfo_UIEquipItem::LevelRefund(hero);
}

int64_t StageRefund(const HeroInfo& hero)
{
    return UIEquipInfo_UIEquipItem::StageRefund(hero);
}

void ShowRefunds(const std::vector<Ref<GoodsItem>>& cells, const HeroInfo& hero)
{
    constexpr Vec2 kAlone(0, 57.5f);
    constexpr Vec2 kLeft(-69, 57.5f);

    cells.at(0)->SetItemData({ItemIds::kBread, LevelRefund(hero), true});
    cells.at(1)->SetItemData({ItemIds::kBreakthroughStone, StageRefund(hero), true});
    const bool hasStages = hero.breakthrough() >= 2;
    cells.at(1)->SetActive(hasStages);
    cells.at(0)->GetRect().SetAnchoredPosition(hasStages ? kLeft : kAlone);
}

std::vector<Ref<GoodsItem>> RefundCells(const Node& form)
{
    std::vector<Ref<GoodsItem>> cells = form.GetAllInChildren<GoodsItem>(Search::IncludeInactive);
    for (const Ref<GoodsItem>& cell : cells) {
        cell->Init();
        cell->Get<UIButtonSuper>()->SetInteractable(false);
    }
    return cells;
}

} // namespace

// Takes a hero of the line-up down, or replaces it. It is opened with the hero's id.
class UIPartner_ReplacementForm final : public UIPartner_ReplacementFormBindings<UILocalForm> {
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_Card = GetNode().GetInChildren<UIPartner_OverViewItem>(Search::IncludeInactive);
        m_Card->OnInit();
        m_Btn_Close->onClick.Add(this, &UIPartner_ReplacementForm::Close);
        m_Btn_Down->onClick.Add(this, [this] {
            if (GetModule<PartnerModule>().GetHeroIds(infoId)->level() > 1) {
                UIExtension::OpenUIForm(UIFormId::UIPartner_RebirthForm, infoId);
            } else {
                TakeDown(infoId);
            }
            Close();
        });
        m_Btn_Replace->onClick.Add(this, &UIPartner_ReplacementForm::OnReplace);
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        infoId = userData.Get<int>();
        m_TxtM_Info->SetText(Localize(LanguageKey::hero_text_014, HeroName(infoId)));
        m_Card->HeroInfoDataReplace(infoId);
    }

    void OnReplace()
    {
        GetModule<PartnerModule>().heroInfoId_Old = infoId;
        if (const auto overview = UIExtension::GetUIForm<UIPartner_OverviewForm>(UIFormId::UIPartner_OverviewForm)) {
            overview->ShuaXinYeMian();
        } else {
            UIExtension::OpenUIForm(UIFormId::UIPartner_OverviewForm, false);
        }
        UIExtension::CloseUIForm(UIFormId::UIPartner_InfoForm);
        Close();
    }

    Ref<UIPartner_OverViewItem> m_Card;
    int infoId = 0;
};

// Takes a hero down as it is, or with a rebirth. It is opened with the hero's id.
class UIPartner_RebirthForm final : public UIPartner_RebirthFormBindings<UILocalForm> {
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_Cells = RefundCells(GetNode());
        m_Btn_Close->onClick.Add(this, &UIPartner_RebirthForm::Close);
        m_Btn_Down->onClick.Add(this, [this] {
            TakeDown(infoId);
            Close();
        });
        m_Btn_Rebirth->onClick.Add(this, [this] {
            UIExtension::OpenUIForm(UIFormId::UIPartner_ConfirmRebirthForm, RebirthHeroData{infoId, 1});
            Close();
        });
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        infoId = userData.Get<int>();
        m_TxtM_Info->SetText(Localize(LanguageKey::hero_text_017, kReturnedPercent));
        ShowRefunds(m_Cells, *GetModule<PartnerModule>().GetHeroIds(infoId));
    }

    std::vector<Ref<GoodsItem>> m_Cells;
    int infoId = 0;
};

// Confirms a rebirth. It is opened with a RebirthHeroData: index 1 takes the hero out of the line-up too.
class UIPartner_ConfirmRebirthForm final : public UIPartner_ConfirmRebirthFormBindings<UILocalForm> {
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_Cells = RefundCells(GetNode());
        m_Btn_Close->onClick.Add(this, &UIPartner_ConfirmRebirthForm::Close);
        m_Btn_Rebirth->onClick.Add(this, [this] {
            PartnerModule& partners = GetModule<PartnerModule>();
            partners.HeroUnBattleRequest(partners.GetUnBattleIndex(info.id), info.id, true,
                                         info.index != 0 ? SchemeInUse() : 0);
            Close();
        });
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        info = userData.Get<RebirthHeroData>();
        m_TxtM_Info->SetText(info.index != 0
                                 ? Localize(LanguageKey::hero_text_017, kReturnedPercent)
                                 : Localize(LanguageKey::hero_text_043, HeroName(info.id), kReturnedPercent));
        ShowRefunds(m_Cells, *GetModule<PartnerModule>().GetHeroIds(info.id));
    }

    std::vector<Ref<GoodsItem>> m_Cells;
    RebirthHeroData info;
};

// Confirms that a hero takes the place of PartnerModule::heroInfoId_Old, with its level and stage. It is opened with
// the id of the hero that comes in.
class UIPartner_ConfirmReplaceForm final : public UIPartner_ConfirmReplaceFormBindings<UILocalForm> {
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        uIPartner_OverViewItemCells = GetNode().GetAllInChildren<UIPartner_OverViewItem>(Search::IncludeInactive);
        for (const Ref<UIPartner_OverViewItem>& cell : uIPartner_OverViewItemCells) {
            cell->OnInit();
        }
        m_Btn_Cancel->onClick.Add(this, &UIPartner_ConfirmReplaceForm::Close);
        m_Btn_Confirm->onClick.Add(this, [this] {
            PartnerModule& partners = GetModule<PartnerModule>();
            partners.HeroBattleRequest(partners.GetUnBattleIndex(partners.heroInfoId_Old), infoId, true, SchemeInUse());
            Close();
        });
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        infoId = userData.Get<int>();
        const int leaving = GetModule<PartnerModule>().heroInfoId_Old;
        m_TxtM_Info->SetText(Localize(LanguageKey::hero_text_014, HeroName(leaving)));
        uIPartner_OverViewItemCells.at(0)->HeroInfoTiHuan(leaving);
        uIPartner_OverViewItemCells.at(1)->HeroInfoTiHuan(infoId);
    }

    std::vector<Ref<UIPartner_OverViewItem>> uIPartner_OverViewItemCells;
    int infoId = 0;
};

VANTOR_CLASS(UIPartner_ReplacementForm);
VANTOR_CLASS(UIPartner_RebirthForm);
VANTOR_CLASS(UIPartner_ConfirmRebirthForm);
VANTOR_CLASS(UIPartner_ConfirmReplaceForm);

} // namespace Vantor
