// A hero's breakthrough, and the forms that show what a breakthrough or a star-up has brought.

#include "Bindings/UIPartner_AdvancedForm.h"
#include "Bindings/UIPartner_UpStageSucceedForm.h"
#include "Bindings/UIPartner_UpStarSucceedForm.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/UI/Base/UIEntities.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/Partner/HeroDisplay.h"
#include "HotfixBusiness/UI/Partner/PartnerWidgets.h"
#include "HotfixBusiness/UI/Partner/UIPartner_AttributeCell.h"
#include "HotfixBusiness/UI/Partner/UIPartner_AttributeItem.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

// Shows the hero's picture in a holder, as its row places it.
void ShowPicture(HeroPicture& picture, int heroId, Ref<Node> holder)
{
    const cfg::Hero& hero = HeroDisplay::Row(heroId);
    if (hero.Model.empty()) {
        return;
    }
    picture.Show(AssetUtility::Entity::GetPicHeroEntityAsset(hero.Model), holder, hero.UiScale,
                 Vec2(hero.PicOffset.OffsetX, hero.PicOffset.OffsetY));
}

} // namespace

// Raises a hero's level cap by one stage. It is opened with the hero's record.
class UIPartner_AdvancedForm final : public UIPartner_AdvancedFormBindings<UILocalForm> {
    // Runs before the first OnOpen, so it only wires things up: both fields that the cell callback
    // reads, `info` and `breakthrough`, are filled in later by OnOpen.
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        // The list starts with no rows because `breakthrough` is still null here; OnOpen raises
        // the count once the row is known.
        m_VGridV_AttributeItemsList->Init(0, [this](int index) -> Ref<RecyclingCell> {
            RecyclingCell& cell = m_VGridV_AttributeItemsList->NewCell("UIPartner_AttributeCell");
            cell.Get<UIPartner_AttributeCell>()->Hero_BreakthroughAttribute(breakthrough->AttrReward.at(index), *info,
                                                                            index);
            return cell;
        });
        uIPartnerUnfold_StarCellBigs = StarCellsBelow(*m_Rect_Star);
        m_Btn_Advanced->onClick.Add(this, &UIPartner_AdvancedForm::OnAdvanced);
        m_Btn_Close->onClick.Add(this, &UIPartner_AdvancedForm::Close);
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        const cfg::Tables& tables = GameEntry::Tables();
        UIHelper::SetItemIcon(m_Img_Icon, ItemIds::kBreakthroughStone);
        // Only the id is taken from the opening data. The record itself is looked up in the
        // module, so the form shows and sends what the module holds now.
        info = GetModule<PartnerModule>().GetHeroIds(userData.Get<HeroInfo>().id());
        HeroDisplay::ShowFace(HeroDisplay::Row(info->id()), m_Img_HeroQua, m_Img_HeroIcon, m_TxtM_Name);
        m_TxtM_Level->SetText(Localize(LanguageKey::Show_Text_10065, info->level()));
        PartnerModule::SetUpStarCellBig(info->star(), uIPartnerUnfold_StarCellBigs);

        breakthrough = &tables.TbBreakthrough().Get(info->breakthrough());
        // The row of the current stage gives the old cap and the price, the row one stage up gives
        // the new cap. At stage 2 the form shows the limits of rows 2 and 3 and the price in row
        // 2.
        if (const auto next = tables.TbBreakthrough().GetOrDefault(info->breakthrough() + 1)) {
            m_TxtM_OldMax->SetText(ToText(breakthrough->LvLimit));
            m_TxtM_NewMax->SetText(ToText(next->LvLimit));
            // `at(0)` throws on an empty list, so the stage needs a price. The level-up button
            // keeps to this by opening the form only when ItemNeed has an entry.
            m_TxtM_Count->SetText(UIHelper::ToUnitString(breakthrough->ItemNeed.at(0).Num));
        }
        // This comes last because the cell callback indexes AttrReward through `breakthrough`; a
        // count equal to that list's size keeps `at(index)` in range.
        m_VGridV_AttributeItemsList->SetCount(static_cast<int>(breakthrough->AttrReward.size()));
    }

    void OnClose(bool isShutdown, const UserData& userData) override
    {
        UILocalForm::OnClose(isShutdown, userData);
        m_VGridV_AttributeItemsList->RecycleAll();
    }

    // The result form works out the new cap as the stage in its record plus one. It must therefore
    // get the record from before the breakthrough; one already raised would show the step after
    // this one.
    void OnAdvanced()
    {
        GetModule<PartnerModule>().HeroBreakthroughRequest(info->id());
        // A copy: the reply may change the record before the result form has loaded.
        UIExtension::OpenUIForm(UIFormId::UIPartner_UpStageSucceedForm, HeroInfo(*info));
        Close();
    }

    // The module's record of the hero, set again on each open and read by the cell callback and by
    // OnAdvanced.
    HeroInfoPtr info;
    // Points at a row of the config table and is not owned here. It is null until the first
    // OnOpen.
    const cfg::Breakthrough* breakthrough = nullptr;
    std::vector<Ref<UIPartnerUnfold_StarCellBig>> uIPartnerUnfold_StarCellBigs;
};

// What a breakthrough gives: the higher level cap and the attributes of the stage. It is opened with the record as it
// was before.
class UIPartner_UpStageSucceedForm final : public UIPartner_UpStageSucceedFormBindings<UILocalForm> {
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        // The callback hands over the whole reward list and the index, and it reads the fields
        // when a cell is filled, so each opening shows its own stage.
        m_VGridV_Attribute->Init(0, [this](int index) -> Ref<RecyclingCell> {
            RecyclingCell& cell = m_VGridV_Attribute->NewCell("UIPartner_AttributeItem");
            cell.Get<UIPartner_AttributeItem>()->Hero_UpStageAttribute(breakthrough->AttrReward, *info, index);
            return cell;
        });
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        const cfg::Tables& tables = GameEntry::Tables();
        info = userData.As<HeroInfo>();
        // Without a HeroInfo in the opening data nothing is painted. Leaving here also keeps the
        // code below from reading a null record.
        if (!info) {
            return;
        }
        ShowPicture(m_Picture, info->id(), m_Img_Hero);
        breakthrough = &tables.TbBreakthrough().Get(info->breakthrough());
        // `info` still has the old stage, so the old cap comes from its own row and the new cap
        // from the next one.
        if (const auto next = tables.TbBreakthrough().GetOrDefault(info->breakthrough() + 1)) {
            m_TxtM_OldMax->SetText(Localize(LanguageKey::Show_Text_10123, ToText(breakthrough->LvLimit)));
            m_TxtM_NewMax->SetText(Localize(LanguageKey::Show_Text_10123, ToText(next->LvLimit)));
        }
        m_VGridV_Attribute->SetCount(static_cast<int>(breakthrough->AttrReward.size()));
    }

    void OnClose(bool isShutdown, const UserData& userData) override
    {
        UILocalForm::OnClose(isShutdown, userData);
        m_VGridV_Attribute->RecycleAll();
        // Pairs with ShowPicture in OnOpen, so that the picture does not outlast the form.
        m_Picture.Hide();
    }

    HeroInfoPtr info;
    const cfg::Breakthrough* breakthrough = nullptr;
    HeroPicture m_Picture;
};

// What a star-up gives: the stars, the owned bonus, the line-up bonuses and the skill's level, before and after. It
// is opened with the record as it was before.
class UIPartner_UpStarSucceedForm final : public UIPartner_UpStarSucceedFormBindings<UILocalForm> {
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        // SetStarCellBigShow does not initialise the item itself. Without this call its two lists
        // of star cells would be empty and OnOpen would paint no stars.
        m_PartnerUpStar_Item->OnInit();
        m_VGridV_Attribute->Init(0, [this](int index) -> Ref<RecyclingCell> {
            RecyclingCell& cell = m_VGridV_Attribute->NewCell("UIPartner_AttributeItem");
            cell.Get<UIPartner_AttributeItem>()->Hero_UpStarAttributes(hero_Star->DeploymentEffect, info_id, info_star,
                                                                       index);
            return cell;
        });
        // Over the picture the hero wears the star that it has just risen to; the rows below show the step.
        FillStarGrid(*m_HGridV_Star, [this] { return info_star + 1; }, false);
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        const cfg::Tables& tables = GameEntry::Tables();
        const HeroInfo& info = userData.Get<HeroInfo>();
        // The id and star are copied into fields because the cell callbacks need them after OnOpen
        // has returned, when the reference to the record is gone.
        info_id = info.id();
        info_star = info.star();
        // The row for the hero's old star must exist, as it is read unchecked from here on. Only
        // the row of the next star is tested.
        hero_Star = tables.TbHero_Star().Get(info_id, info_star);

        m_TxtM_SkillLevel->SetText(Localize(LanguageKey::Show_Text_10123, hero_Star->ActiveSkillLv));
        m_TxtM_SkillNext->SetText(Localize(LanguageKey::Show_Text_10123, hero_Star->ActiveSkillLv + 1));
        m_PartnerUpStar_Item->SetStarCellBigShow(info_star);

        const auto next = tables.TbHero_Star().Get(info_id, info_star + 1);
        m_TxtM_Possess->SetText(HeroDisplay::OwnedEffectTitle(*hero_Star));
        const cfg::ModifyAttribute& owned = hero_Star->OwnedEffect.at(0);
        m_TxtM_PossessOld->SetText(HeroDisplay::AttributeText(owned.AttributeType, owned.AttributeVal));
        // With no row for the next star the new value is left blank. The attribute type comes from
        // the old row for both texts, so the two values are shown in the same form.
        m_TxtM_PossessNew->SetText(
            next ? HeroDisplay::AttributeText(owned.AttributeType, next->OwnedEffect.at(0).AttributeVal) : "");

        m_VGridV_Attribute->SetCount(static_cast<int>(hero_Star->DeploymentEffect.size()));
        m_HGridV_Star->SetCount(UIPartnerUnfold_StarCellBig::kStarsPerRow);
        // The count is five for every hero, so it says nothing about a changed star. Refresh
        // follows to have the cells filled again from the present `info_star`.
        m_HGridV_Star->Refresh();
        ShowPicture(m_Picture, info_id, m_Img_Hero);

        const cfg::Skill_Type& skill = tables.TbSkill_Type().Get(hero_Star->UpActiveSkill);
        SetSpriteExtensions::SetSpriteByName(m_Img_Skill, "SkillIcon", skill.SkillIcon);
        m_TxtM_SkillName->SetText(Localize(skill.SkillName));
    }

    void OnClose(bool isShutdown, const UserData& userData) override
    {
        UILocalForm::OnClose(isShutdown, userData);
        m_VGridV_Attribute->RecycleAll();
        m_HGridV_Star->RecycleAll();
        m_Picture.Hide();
    }

    // Kept as a field because the attribute rows read DeploymentEffect from it whenever a cell is
    // filled.
    cfg::RowPtr<cfg::Hero_Star> hero_Star;
    HeroPicture m_Picture;
    int info_id = 0;
    int info_star = 0;
};

VANTOR_CLASS(UIPartner_AdvancedForm);
VANTOR_CLASS(UIPartner_UpStageSucceedForm);
VANTOR_CLASS(UIPartner_UpStarSucceedForm);

} // namespace Vantor
