/*
 * Shows the card of one side cannon and lets the player upgrade it, mount it or take it off.
 * OnOpen stores the id in sideID, from which the record, the level row and the upgrade check are
 * looked up anew at each use. InitViewData sets what depends on the cannon's table row alone, and
 * RefreshData what changes with its level and count. The buttons only send requests; while the
 * card is open, the subscribed events bring it up to date.
 */
#include "Bindings/UISideCannon_InfoForm.h"
#include "HotfixBusiness/Event/PartnerEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/UI/Base/QualityFamily.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Partner/UIPartner_AttributeItem.h"
#include "HotfixBusiness/UI/SideCannon/UISideCannon_OverviewForm.h"
#include "HotfixBusiness/UI/SideCannon/UISideCannon_ViewCell.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixFramework.Runtime/Caches/SetMaterialExtensions.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {

using SetSpriteExtensions::SetSpriteByName;

// The card of one side cannon, with its upgrade and mount buttons. It is opened with a SideCannonItemDatas.
class UISideCannon_InfoForm final : public UISideCannon_InfoFormBindings<UILocalForm> {
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnRegisterEvent() override;

    // For a cannon that is not owned the record has id 0, and its level still goes into LevelRow,
    // so the table needs a row for that level too.
    SideCannonPtr Record() const { return GetModule<SideCannonModule>().GetSideCannonIds(sideID); }
    const cfg::Side_Cannon_Level& LevelRow() const { return CannonDisplay::LevelRow(sideID, Record()->level()); }
    // The red dot, the look of the upgrade button and its click all rest on this one check, so
    // they agree with each other.
    bool CanUpgrade() const { return GetModule<SideCannonModule>().SideCannonOneRedUpdate(sideID); }

    void InitViewData();
    void RefreshData();
    void RefreshOwned(const SideCannon& record);
    void SideCannonBattleIsButton();
    void OnEnhancementEvent() const;
    void OnBtnEquipEvent();

    Ref<UIPartner_AttributeItem> LevelItem;
    Ref<UISideCannon_ViewCell> sideCannon_ViewCellItem;
    // Must be set before any of the helpers above is used; OnOpen does so before it calls
    // InitViewData.
    int sideID = 0;
};

VANTOR_CLASS(UISideCannon_InfoForm);

void UISideCannon_InfoForm::OnInit(const UserData& userData)
{
    UILocalForm::OnInit(userData);
    LevelItem = GetNode().GetInChildren<UIPartner_AttributeItem>();
    sideCannon_ViewCellItem = GetNode().GetInChildren<UISideCannon_ViewCell>();
    // The list starts empty because no cannon is known yet. The callback asks for LevelRow when a
    // cell is built, so after an upgrade a refresh is enough to show the new values.
    m_VGridV_AttributeItemsList->Init(0, [this](int index) -> Ref<RecyclingCell> {
        RecyclingCell& cell = m_VGridV_AttributeItemsList->NewCell("UIPartner_AttributeItem");
        cell.Get<UIPartner_AttributeItem>()->InitViewSideCannonByInfo(LevelRow().Attri.at(index), LevelRow(), index);
        return cell;
    });
    m_Btn_Close->onClick.Add(this, &UISideCannon_InfoForm::Close);
    m_Btn_Enhancement->onClick.Add(this, &UISideCannon_InfoForm::OnEnhancementEvent);
    m_Btn_Equip->onClick.Add(this, &UISideCannon_InfoForm::OnBtnEquipEvent);
}

void UISideCannon_InfoForm::OnOpen(const UserData& userData)
{
    UILocalForm::OnOpen(userData);
    sideID = userData.Get<SideCannonItemDatas>().SideCannonId;
    InitViewData();
}

void UISideCannon_InfoForm::OnClose(bool isShutdown, const UserData& userData)
{
    UILocalForm::OnClose(isShutdown, userData);
    m_VGridV_AttributeItemsList->RecycleAll();
}

void UISideCannon_InfoForm::OnRegisterEvent()
{
    // An upgrade changes level, count and attributes, so it needs the full refresh. Mounting
    // changes nothing but the text of the mount button.
    GameEntry::Event().Subscribe<SideCannonUpLevelSuccessEventArgs, SideCannonUpgradeEventArgs>(
        this, &UISideCannon_InfoForm::RefreshData);
    GameEntry::Event().Subscribe<SideCannonBattleSuccessEventArgs>(this,
                                                                   &UISideCannon_InfoForm::SideCannonBattleIsButton);
}

void UISideCannon_InfoForm::InitViewData()
{
    const cfg::Side_Cannon& cannon = CannonDisplay::Row(sideID);
    // An intensifier has no use for the type panel, so the panel is hidden and the name moves from
    // y 44 to 0.
    const bool fires = cannon.Type != CannonDisplay::kIntensifier;
    m_Rect_Type->SetActive(fires);
    m_TxtM_Name->GetRect().SetAnchoredPosition({168, fires ? 44 : 0});
    m_TxtM_Name->SetText(
        Localize(LanguageKey::Side_Cannon_QualityName,
                 Localize(GameEntry::Tables().TbQuality().Get(cannon.Quality, QualityFamily::kCannon)->Name),
                 Localize(cannon.Name)));
    UITextExtension::SetQualityColor(m_TxtM_Name, cannon.Quality);
    m_TxtM_MiaoShu->SetText(Localize(cannon.Des));
    SetSpriteByName(m_Img_ItemIcon, "UIGoods", cannon.Pic);
    // The sprite's name is built from the quality: 4 gives "k4".
    SetSpriteByName(m_Img_ItemQuatity, "Common", Format("k{0}", cannon.Quality));
    SideCannonBattleIsButton();
    RefreshData();
}

// Without an owned cannon the sub items are filled by id instead of by record, and the locked
// panel replaces the one with the upgrade controls. Coefficient, attack speed and attributes are
// shown in both cases.
void UISideCannon_InfoForm::RefreshData()
{
    const SideCannonPtr record = Record();
    const bool isOwned = record->id() != 0;
    if (isOwned) {
        RefreshOwned(*record);
    } else {
        sideCannon_ViewCellItem->RefreshSideCannonData(sideID);
        LevelItem->SideConnonLevelRefresh(sideID);
    }
    m_TxtM_coefficient->SetText(ToText(LevelRow().HurtCoefficient));
    m_TxtM_Attackspeed->SetText(ToText(LevelRow().ATTSpeed));
    m_Rect_Luak->SetActive(!isOwned);
    m_Rect_GamePanel->SetActive(isOwned);
    m_Img_Red->SetActive(CanUpgrade());
    m_VGridV_AttributeItemsList->SetCount(static_cast<int>(LevelRow().Attri.size()));
    m_VGridV_AttributeItemsList->Refresh();
}

void UISideCannon_InfoForm::RefreshOwned(const SideCannon& record)
{
    sideCannon_ViewCellItem->RefreshSideCannonData(record);
    LevelItem->SideConnonLevelRefresh(record);
    // LevelNum is the count needed for the next level: 3 held with a LevelNum of 5 shows the 3 in
    // red. At the last level it is 0, and the panel is hidden.
    m_TxtM_ItemNum->SetText(CannonDisplay::HeldOfNeeded(record.num(), LevelRow().LevelNum));
    m_Rect_ItemPanel->SetActive(LevelRow().LevelNum != 0);
    SetMaterialExtensions::SetMaterial(m_TxtM_Enhancement,
                                       CanUpgrade() ? "MainFont 8 (Size 29)" : "MainFont 11 (Size 29)");
    SetSpriteByName(m_Btn_Enhancement->Get<Image>(), "Common", CanUpgrade() ? "btn_4" : "btn_1");
}

void UISideCannon_InfoForm::SideCannonBattleIsButton()
{
    // Slot 0 means that the cannon is not mounted.
    const bool isMounted = GetModule<SideCannonModule>().GetCannonSlot(sideID) != 0;
    m_TxtM_EquipBy->SetText(
        Localize(isMounted ? LanguageKey::Side_Cannon_Text10042 : LanguageKey::Side_Cannon_Text10041));
}

void UISideCannon_InfoForm::OnEnhancementEvent() const
{
    // The button can be pressed even when it looks inactive, so the check is repeated here.
    if (CanUpgrade()) {
        GetModule<SideCannonModule>().SideCannonUpLevelRequest(sideID);
    } else {
        UIHelper::Toast(Localize(LanguageKey::Side_Cannon_Text10005));
    }
}

// One button does both jobs. TakeOff is tried first, and Mount runs only if the cannon stood in no
// slot; the other way round, a mounted cannon could be requested for a second slot.
void UISideCannon_InfoForm::OnBtnEquipEvent()
{
    using enum CannonDisplay::MountResult;

    const CannonDisplay::MountResult result = CannonDisplay::TakeOff(sideID) ? Requested : CannonDisplay::Mount(sideID);
    const auto overview = UIExtension::GetUIForm<UISideCannon_OverviewForm>(UIFormId::UISideCannon_OverviewForm);
    // With all slots taken, the cannon is passed to the overview form, if that is open, together
    // with its type.
    if (result == AllSlotsTaken && overview) {
        overview->SetMeskSideCannon(sideID, CannonDisplay::Row(sideID).Type);
    }
    // The card stays open only if no slot of the type is unlocked, since then nothing was
    // requested or handed on.
    if (result != NoSlotUnlocked) {
        Close();
    }
}

} // namespace Vantor
