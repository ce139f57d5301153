/*
 * Lists the compendium's sets of side cannons, each with its members, its bonus and a button to
 * raise its level. The form's grid makes one UISideCannon_GraphCell per group, and each of those
 * has an inner grid with one UISideCannon_GraphCellBig per member. The button sends a request, and
 * the success event refreshes the outer grid, which runs SetGraphData again with the new level.
 */
#include "HotfixBusiness/UI/SideCannon/UISideCannon_GraphForm.h"

#include "Bindings/UISideCannon_GraphCell.h"
#include "Bindings/UISideCannon_GraphCellBig.h"
#include "HotfixBusiness/Event/PartnerEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/UI/Base/FormArguments.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/SideCannon/CannonDisplay.h"
#include "HotfixBusiness/UI/Widgets/UIGray.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixBusiness/Utils/StructureHelper.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {

// One member of a set, with the level that it has and the one that it needs.
class UISideCannon_GraphCellBig final : public UISideCannon_GraphCellBigBindings<Behaviour> {
public:
    void SetGraphSpriteData(int id, int level)
    {
        GetNode().SetLocalScale(Vec3(0.8f));
        CannonDisplay::Face{m_Img_Qua, m_Img_Icon, m_Img_Info, m_Img_InfoJue}.Show(CannonDisplay::Row(id));
        // Shows the level the player has beside the one the set asks for.
        m_TxtM_Lv->SetText(Localize(LanguageKey::Side_Cannon_Text10036,
                                    GetModule<SideCannonModule>().GetSideCannonIds(id)->level(), level));
    }

private:
    void OnCreate() override { GetBindComponents(GetNode()); }
};

// One set.
class UISideCannon_GraphCell final : public UISideCannon_GraphCellBindings<Behaviour> {
public:
    void SetGraphData(int group);

private:
    void OnCreate() override;
    void BtnUpEvent() const;
    std::vector<std::string> UnmetNames() const;

    // The row of the set at its current level. SetGraphData has to fill it before the inner grid
    // builds cells or the button is pressed, as both read it.
    cfg::RowPtr<cfg::Compendium_Side_Cannon> m_cfg;
};

VANTOR_CLASS(UISideCannon_GraphForm);
VANTOR_CLASS(UISideCannon_GraphCell);
VANTOR_CLASS(UISideCannon_GraphCellBig);

void UISideCannon_GraphCell::OnCreate()
{
    GetBindComponents(GetNode());
    // The grid starts with a count of 0 because m_cfg is not set yet. The callback reads m_cfg
    // when a cell is built, so it follows the set that this cell currently shows.
    m_HGridV_CommonItem->Init(0, [this](int index) -> Ref<RecyclingCell> {
        RecyclingCell& cell = m_HGridV_CommonItem->NewCell("UISideCannon_GraphCellBig");
        const cfg::SideMember& member = m_cfg->SideMember.at(index);
        cell.Get<UISideCannon_GraphCellBig>()->SetGraphSpriteData(member.SideId, member.Level);
        return cell;
    });
    m_Btn_Up->onClick.Add(this, &UISideCannon_GraphCell::BtnUpEvent);
}

// Names the members that hold the set back. SetGraphData uses just their number, while the button
// puts the names into its message.
std::vector<std::string> UISideCannon_GraphCell::UnmetNames() const
{
    std::vector<std::string> names;
    for (const cfg::SideMember& member : m_cfg->SideMember) {
        const SideCannonPtr owned = GetModule<SideCannonModule>().GetSideCannonIds(member.SideId);
        // A cannon that the player lacks comes as a record with id 0, not as a null pointer. A
        // member that needs level 3 is unmet at level 2 and met at 3 or above.
        if (owned->id() == 0 || owned->level() < member.Level) {
            names.push_back(Localize(CannonDisplay::Row(member.SideId).Name));
        }
    }
    return names;
}

void UISideCannon_GraphCell::SetGraphData(int group)
{
    const cfg::Tables& tables = GameEntry::Tables();
    const int level = GetModule<SideCannonModule>().GetCompendiumLevel(group);
    m_cfg = tables.TbCompendium_Side_Cannon().Get(group, level);
    // Null when the set has no further level, hence the checks before the next bonus is shown.
    const auto next = tables.TbCompendium_Side_Cannon().Get(group, level + 1);

    const cfg::ModifyAttribute& bonus = m_cfg->Attribute.at(0);
    m_TxtM_Decs->SetText(Localize(m_cfg->Name) + " " + Localize(LanguageKey::Show_Text_10065, level));
    m_TxtM_CurrentProperties->SetText(Localize(tables.TbAttribute().Get(bonus.AttributeType).Name) + " +" +
                                      ToText(bonus.AttributeVal));

    const size_t members = m_cfg->SideMember.size();
    const size_t unmet = UnmetNames().size();
    // A row without members also has no unmet ones, so the count of members must be tested too, or
    // such a set would look ready to be raised.
    const bool isReady = members > 0 && unmet == 0;
    m_TxtM_EnhancedBonuses->SetActive(next && members > 0);
    m_TxtM_EnhancedBonuses->SetText(next ? ToText(next->Attribute.at(0).AttributeVal) : "");
    m_Img_Attri->SetActive(isReady);
    // The mask covers a set at level 0 with no member met. For three members, 3 unmet shows it and
    // 2 unmet does not; from level 1 on it stays off.
    m_Img_Mask->SetActive(level <= 0 && unmet == members);
    UIGray::SetGray(m_Btn_Up->Get<Image>(), !isReady);
    m_Btn_Up->ClearPointerEffect();

    // Another set or level can have the same number of members, so the cells are refreshed as well
    // as counted.
    m_HGridV_CommonItem->SetCount(static_cast<int>(members));
    m_HGridV_CommonItem->Refresh();
}

// The conditions are checked again at the click, because greying the button does not remove its
// handler. A row without members is taken as the last level.
void UISideCannon_GraphCell::BtnUpEvent() const
{
    if (m_cfg->SideMember.empty()) {
        UIHelper::Toast("MAX");
    } else if (const std::vector<std::string> unmet = UnmetNames(); !unmet.empty()) {
        UIHelper::Toast(Localize(LanguageKey::hero_text_504, fmt::format("{}", fmt::join(unmet, ","))));
    } else {
        // The message appears as the request is sent, without waiting for the answer.
        UIHelper::Toast(Localize(LanguageKey::Side_Cannon_Text10044));
        GetModule<SideCannonModule>().SideCannonCompendiumUpLevelRequest(m_cfg->Group);
    }
}

void UISideCannon_GraphForm::OnInit(const UserData& userData)
{
    UISubView::OnInit(userData);
    // The table has a row for each group and level, so the groups are reduced to one entry each.
    // The list is built once, and its order is the order of the cells.
    compendiumLists = StructureHelper::DistinctGroups(GameEntry::Tables().TbCompendium_Side_Cannon().DataList());
    m_VGridV_GraphCell->Init(0, [this](int index) -> Ref<RecyclingCell> {
        RecyclingCell& cell = m_VGridV_GraphCell->NewCell("UISideCannon_GraphCell");
        cell.Get<UISideCannon_GraphCell>()->SetGraphData(compendiumLists.at(index));
        return cell;
    });
    m_Btn_Info->onClick.Add(this, [this] {
        UIExtension::OpenUIForm(UIFormId::UICommon_TipForm,
                                Pooled(InfoTipData{m_Btn_Info->GetRect(), LanguageKey::hero_text_500}));
    });
}

void UISideCannon_GraphForm::OnOpen(const UserData& userData)
{
    UISubView::OnOpen(userData);
    // The cells are made on opening and handed back in OnClose, while the callback from OnInit
    // stays in place.
    m_VGridV_GraphCell->SetCount(static_cast<int>(compendiumLists.size()));
}

void UISideCannon_GraphForm::OnClose(bool isShutdown, const UserData& userData)
{
    UISubView::OnClose(isShutdown, userData);
    m_VGridV_GraphCell->RecycleAll();
}

void UISideCannon_GraphForm::OnRegisterEvent()
{
    GameEntry::Event().Subscribe<HeroCompendiumUpLevelSuccessEventArgs>(this,
                                                                        [this] { m_VGridV_GraphCell->Refresh(); });
}

} // namespace Vantor
