/*
 * Shows the heroes' sets as a list of cells, each with its level, its bonus and a row of member
 * portraits. The form collects the group ids on opening, and its grid hands one to each cell's
 * SetGraphData, which picks the rows of the present and the next level and then fills the inner
 * grid. The up button checks the next row's members again and sends a request. The level comes
 * from PartnerModule each time a cell is filled, so the success event only has to refresh the
 * list.
 */
#include "HotfixBusiness/UI/Partner/UIPartner_GraphForm.h"

#include "Bindings/UIPartner_GraphCell.h"
#include "Bindings/UIPartner_GraphCellBig.h"
#include "HotfixBusiness/Event/PartnerEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/UI/Base/QualityFamily.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Partner/HeroDisplay.h"
#include "HotfixBusiness/UI/Partner/PartnerWidgets.h"
#include "HotfixBusiness/UI/Widgets/UIGray.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixBusiness/Utils/StructureHelper.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

bool IsMet(const cfg::HeroMember& member)
{
    // A hero that is not owned comes back as a record with id 0, not as null, so the id is tested
    // before the stars count.
    const HeroInfoPtr owned = GetModule<PartnerModule>().GetHeroIds(member.HeroId);
    return owned->id() != 0 && owned->star() >= member.Star;
}

} // namespace

// One member of a set, with the stars that it has.
class UIPartner_GraphCellBig final : public UIPartner_GraphCellBigBindings<Behaviour> {
public:
    void SetGraphSpriteData(int heroId, int star)
    {
        constexpr float kScale = 0.8f;
        GetNode().SetLocalScale(Vec3(kScale, kScale, 1));
        const cfg::Hero& hero = HeroDisplay::Row(heroId);
        // The stars drawn are those of the player's own record, not those that the set asks for.
        PartnerModule::SetUpStarCellBig(GetModule<PartnerModule>().GetHeroIds(heroId)->star(),
                                        uIPartner_StarCellBigCells);
        SetSpriteExtensions::SetSpriteByName(m_Img_Icon, "HeroIconBig", hero.Head);
        if (const auto quality = GameEntry::Tables().TbQuality().Get(hero.Quality, QualityFamily::kItem)) {
            SetSpriteExtensions::SetSpriteByName(m_Img_Qua, "CommonFrame", quality->Frame);
        }
        // A portrait is grey while the hero is not owned, even if the set asks for few stars.
        UIGray::SetGray(m_Img_Icon, GetModule<PartnerModule>().GetHeroIds(heroId)->id() == 0);
    }

private:
    void OnCreate() override
    {
        GetBindComponents(GetNode());
        uIPartner_StarCellBigCells = StarCellsBelow(GetNode());
    }

    std::vector<Ref<UIPartnerUnfold_StarCellBig>> uIPartner_StarCellBigCells;
};

// One set, at its level, with what the next level gives and asks.
class UIPartner_GraphCell final : public UIPartner_GraphCellBindings<Behaviour> {
public:
    void SetGraphData(int group);

private:
    void OnCreate() override;
    void OnUp() const;

    // The row that the member grid and the rule tip read. It is the row of level 1 while the set
    // is still at level 0.
    cfg::RowPtr<cfg::Compendium> m_cfg;
    // Null once the set is at its last level, which OnUp reads as "MAX".
    cfg::RowPtr<cfg::Compendium> m_cfgNext;
    int GroupID = 0;
};

VANTOR_CLASS(UIPartner_GraphForm);
VANTOR_CLASS(UIPartner_GraphCell);
VANTOR_CLASS(UIPartner_GraphCellBig);

void UIPartner_GraphCell::OnCreate()
{
    GetBindComponents(GetNode());
    // The callback reads m_cfg when a cell is made, so SetGraphData must choose the row before it
    // sets the count.
    m_HGridV_CommonItem->Init(0, [this](int index) -> Ref<RecyclingCell> {
        RecyclingCell& cell = m_HGridV_CommonItem->NewCell("UIPartner_GraphCellBig");
        const cfg::HeroMember& member = m_cfg->HeroMember.at(index);
        cell.Get<UIPartner_GraphCellBig>()->SetGraphSpriteData(member.HeroId, member.Star);
        return cell;
    });
    m_Btn_Up->onClick.Add(this, &UIPartner_GraphCell::OnUp);
    m_Btn_Tip->onClick.Add(this, [this] {
        UIExtension::OpenUIForm(UIFormId::UICommon_InfoTipForm,
                                Pooled(InfoTipData{m_Btn_Tip->GetRect(), Localize(m_cfg->Rule)}));
    });
}

void UIPartner_GraphCell::SetGraphData(int group)
{
    const cfg::Tables& tables = GameEntry::Tables();
    GroupID = group;
    const int level = GetModule<PartnerModule>().GetCompendiumLevel(group);
    m_Img_Mask->SetActive(level <= 0);
    // There is no bonus to show at level 0, but the name, rule and members are needed, so the row
    // of level 1 stands in.
    m_cfg = tables.TbCompendium().Get(group, std::max(level, 1));
    m_TxtM_Decs->SetText(Localize(m_cfg->Name) + " " + Localize(LanguageKey::Show_Text_10065, level));

    std::string names;
    // All the names are joined, but only the first value is shown, so the attributes of one row
    // are expected to share their percentage.
    for (const cfg::ModifyAttribute& bonus : m_cfg->Attri) {
        names += HeroDisplay::AttributeName(bonus.AttributeType);
    }
    // The table gives these bonuses in whole percent.
    const std::string bonus = level <= 0 ? "0%" : ToText(m_cfg->Attri.at(0).AttributeVal) + "%";
    m_TxtM_CurrentProperties->SetText(names + " +" + bonus);

    // At level 0 this is the same row as m_cfg, so the line offers the first level's bonus as the
    // gain.
    m_cfgNext = tables.TbCompendium().Get(group, level + 1);
    m_TxtM_EnhancedBonuses->SetActive(m_cfgNext != nullptr);
    if (m_cfgNext) {
        m_TxtM_EnhancedBonuses->SetText("+" + ToText(m_cfgNext->Attri.at(0).AttributeVal) + "%");
        const auto unmet =
            std::ranges::count_if(m_cfgNext->HeroMember, [](const auto& member) { return !IsMet(member); });
        UIGray::SetGray(m_Btn_Up->Get<Image>(), unmet > 0);
        m_Img_Attri->SetActive(unmet == 0);
        // The mask of a set at level 0 lifts as soon as one member is ready: with three members,
        // two unmet lift it and three keep it.
        if (unmet == 0 || unmet < std::ssize(m_cfg->HeroMember)) {
            m_Img_Mask->SetActive(false);
        }
    } else {
        m_Img_Attri->SetActive(false);
        UIGray::SetUIGray(m_Btn_Up->Get<Image>());
    }
    // The count comes from the present row, so it must follow the choice of m_cfg above.
    m_HGridV_CommonItem->SetCount(static_cast<int>(m_cfg->HeroMember.size()));
    m_HGridV_CommonItem->Refresh();
    m_Btn_Up->ClearPointerEffect();
}

void UIPartner_GraphCell::OnUp() const
{
    if (!m_cfgNext) {
        UIHelper::Toast("MAX");
        return;
    }
    // The unmet members are gathered by name, so that one message tells the player all that is
    // lacking.
    std::vector<std::string> names;
    for (const cfg::HeroMember& member : m_cfgNext->HeroMember) {
        if (!IsMet(member)) {
            names.push_back(Localize(HeroDisplay::Row(member.HeroId).Name));
        }
    }
    if (names.empty()) {
        // Nothing changes here: the new level shows when the success event refreshes the form's
        // grid.
        GetModule<PartnerModule>().HeroCompendiumUpLevelRequest(GroupID);
    } else {
        UIHelper::Toast(Localize(LanguageKey::hero_text_504, fmt::format("{}", fmt::join(names, ","))));
    }
}

void UIPartner_GraphForm::OnInit(const UserData& userData)
{
    UISubView::OnInit(userData);
    // Cells find their set by position in compendiumLists, so the list has to be filled before the
    // count is set.
    m_VGridV_GraphCell->Init(0, [this](int index) -> Ref<RecyclingCell> {
        RecyclingCell& cell = m_VGridV_GraphCell->NewCell("UIPartner_GraphCell");
        cell.Get<UIPartner_GraphCell>()->SetGraphData(compendiumLists.at(index));
        return cell;
    });
    m_Btn_Info->onClick.Add(this, [this] {
        UIExtension::OpenUIForm(UIFormId::UICommon_TipForm,
                                Pooled(InfoTipData{m_Btn_Info->GetRect(), LanguageKey::hero_text_500}));
    });
}

void UIPartner_GraphForm::OnOpen(const UserData& userData)
{
    UISubView::OnOpen(userData);
    // The table has a row for each level of a set, and the list needs each group once.
    compendiumLists = StructureHelper::DistinctGroups(GameEntry::Tables().TbCompendium().DataList());
    m_VGridV_GraphCell->SetCount(static_cast<int>(compendiumLists.size()));
    m_VGridV_GraphCell->Refresh();
}

void UIPartner_GraphForm::OnClose(bool isShutdown, const UserData& userData)
{
    UISubView::OnClose(isShutdown, userData);
    m_VGridV_GraphCell->RecycleAll();
}

void UIPartner_GraphForm::OnRegisterEvent()
{
    // The whole list is refreshed, so each cell in it looks up its level and next row anew.
    GameEntry::Event().Subscribe<HeroCompendiumUpLevelSuccessEventArgs>(this,
                                                                        [this] { m_VGridV_GraphCell->Refresh(); });
}

} // namespace Vantor
