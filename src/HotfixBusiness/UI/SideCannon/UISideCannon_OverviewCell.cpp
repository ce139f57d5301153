/*
 * Draws one side cannon or one slot and turns taps on it into mount, take-off, replace and
 * navigation calls. Each fill goes through ShowCannon, which switches the buttons off and drops
 * the stored row, so a fill's own settings have to come after that call. The click handlers read
 * what the last fill left: sideId is the cannon shown, InitSideId the one to mount.
 * CannonSlotPanels maps the module's slot numbers to cells and passes replace mode on to them.
 */
#include "HotfixBusiness/UI/SideCannon/UISideCannon_OverviewCell.h"

#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/SchemeModule.h"
#include "HotfixBusiness/Module/UnlockModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/SideCannon/UISideCannon_OverviewForm.h"
#include "HotfixBusiness/UI/Widgets/UIGray.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

// Position 1 gives the function 1101, and position 3, the first intensifier, gives 1103.
int SlotFunction(int position)
{
    return 1100 + position;
}

bool IsSlotUnlocked(int position)
{
    return GetModule<UnlockModule>().GetFuncIsUnlock(SlotFunction(position));
}

} // namespace

VANTOR_CLASS(UISideCannon_OverviewCell);

void UISideCannon_OverviewCell::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("strSpriteName", strSpriteName);
}

void UISideCannon_OverviewCell::OnCreate()
{
    GetBindComponents(GetNode());
    m_Btn_Lock->onClick.Add(this, &UISideCannon_OverviewCell::OnBtn_LockClick);
    m_Btn_Start->onClick.Add(this, [this] { CannonDisplay::TakeOff(sideId); });
    m_Btn_Item->onClick.Add(this, &UISideCannon_OverviewCell::OnBtn_ItemClick);
    m_Btn_BattleCannon->onClick.Add(this, &UISideCannon_OverviewCell::OnBtn_BattleCannonClick);
    m_Btn_Add->onClick.Add(this, &UISideCannon_OverviewCell::OnBtn_AddClick);
    m_Btn_Replace->onClick.Add(this, &UISideCannon_OverviewCell::OnBtn_ReplaceEvent);
}

// ---- Fills. Each starts from a cell that offers nothing.

void UISideCannon_OverviewCell::ShowCannon(int id, int level)
{
    // Both start equal, so a list cell mounts the cannon it shows. Only SetBtnReplaceIsActive lets
    // them differ.
    sideId = InitSideId = id;
    const bool isEmpty = id == 0;
    // The id 0 skips the table lookup. togType then keeps its old value, which is why ShowEmpty
    // sets it afterwards.
    if (!isEmpty) {
        const cfg::Side_Cannon& cannon = CannonDisplay::Row(id);
        togType = cannon.Type;
        CannonDisplay::Face{m_Btn_Item->Get<Image>(), m_Img_Icon, m_Img_Info, m_Img_InfoJue}.Show(cannon);
        m_TxtM_Name->SetText(Localize(cannon.Name));
        m_TxtM_Level->SetText(CannonDisplay::LevelText(id, level));
    }
    for (const Ref<Behaviour>& part :
         std::initializer_list<Ref<Behaviour>>{m_Img_Icon, m_Img_Info, m_TxtM_Name, m_TxtM_Level}) {
        part->SetActive(!isEmpty);
    }
    for (const Ref<UIButtonSuper>& button : {m_Btn_Lock, m_Btn_Start, m_Btn_Add, m_Btn_BattleCannon, m_Btn_Replace}) {
        button->SetActive(false);
    }
    m_Rect_Battle->SetActive(false);
    m_Img_Red->SetActive(false);
    m_Btn_Item->SetInteractable(false);
    UIGray::SetGray(m_Btn_Item->Get<Image>(), false);
    // A fill that lets the player open the info form must store its row after this call.
    side.reset();
}

void UISideCannon_OverviewCell::ShowMounted(const SideCannon& record, int position)
{
    ShowCannon(record.id(), record.level());
    LockSoltId = position;
}

// The type is kept for the filter of the overview that a tap may open, the position for the
// message of a locked slot.
void UISideCannon_OverviewCell::ShowEmpty(int type, int position)
{
    ShowCannon(0, 0);
    togType = type;
    LockSoltId = position;
    SetSpriteExtensions::SetSpriteByName(m_Btn_Item->Get<Image>(), "CommonFrame", strSpriteName);
    m_Btn_Lock->SetActive(!IsSlotUnlocked(position));
    UIGray::SetGray(m_Btn_Item->Get<Image>(), !IsSlotUnlocked(position));
}

void UISideCannon_OverviewCell::RefreshRed(int id)
{
    m_Img_Red->SetActive(GetModule<SideCannonModule>().SideCannonOneRedUpdate(id));
}

// An unlocked cannon offers either take-off or mounting, by whether it is in battle. A locked one
// offers neither, but a tap on its lock still opens the info form, because the row is set.
void UISideCannon_OverviewCell::InitViewSideCannonByInfo(int index, const SideCannonItemDatas& row)
{
    GetNode().SetName(Format("UISideCannon_OverviewCell_index{0}", index));
    ShowCannon(row.SideCannonId, row.SideLevel);
    side = row;
    m_Btn_Item->SetInteractable(true);
    m_TxtM_Level->SetActive(row.IsUnlock);
    m_Btn_Lock->SetActive(!row.IsUnlock);
    m_Rect_Battle->SetActive(row.IsBattle);
    m_Btn_Start->SetActive(row.IsUnlock && row.IsBattle);
    m_Btn_Add->SetActive(row.IsUnlock && !row.IsBattle);
    RefreshRed(sideId);
}

void UISideCannon_OverviewCell::SetSideCannonInfo(const SideCannon& record, int position,
                                                  const SideCannonItemDatas& row)
{
    ShowMounted(record, position);
    side = row;
    m_Btn_Item->SetInteractable(true);
    m_Btn_Start->SetActive(true);
    RefreshRed(sideId);
}

void UISideCannon_OverviewCell::SetSideCannonInfo(int type, int position)
{
    ShowEmpty(type, position);
    m_Btn_BattleCannon->SetActive(IsSlotUnlocked(position));
}

// No row is stored and the frame can't be tapped, so m_Btn_BattleCannon is the one way on from a
// filled slot here.
void UISideCannon_OverviewCell::SetSideCannonInfoMain(const SideCannon& record, int position)
{
    ShowMounted(record, position);
    m_TxtM_Name->SetActive(false);
    m_Btn_BattleCannon->SetActive(IsSlotUnlocked(position));
}

void UISideCannon_OverviewCell::SetSideCannonInfoMain(int type, int position)
{
    SetSideCannonInfo(type, position);
}

void UISideCannon_OverviewCell::SetSchemeSideCannonInfo(const SideCannon& record, int position)
{
    ShowMounted(record, position);
}

void UISideCannon_OverviewCell::SetSchemeSideCannonInfo(int type, int position)
{
    ShowEmpty(type, position);
}

// A slot of the other type offers nothing: the server would take its cannon off and refuse the new one.
void UISideCannon_OverviewCell::SetBtnReplaceIsActive(bool flag, int id)
{
    if (sideId == 0) {
        return;
    }
    // The flag is tested first, so the 0 that ends the mode is not looked up. If a slot showing 5
    // is offered 9 of the same type, sideId stays 5 and InitSideId becomes 9; ending the mode sets
    // it back to 5.
    const bool isOffered = flag && CannonDisplay::Row(id).Type == togType;
    InitSideId = isOffered ? id : sideId;
    m_Btn_Replace->SetActive(isOffered);
    m_Btn_Start->SetActive(!isOffered);
}

// ---- Clicks

void UISideCannon_OverviewCell::OnBtn_LockClick() const
{
    // A lock with a row is on a cannon of the list and opens its info. One without a row is on a
    // slot, and LockSoltId picks the message.
    side ? OnBtn_ItemClick() : UIHelper::Toast(GetModule<UnlockModule>().GetFuncLockStr(SlotFunction(LockSoltId)));
}

void UISideCannon_OverviewCell::OnBtn_ItemClick() const
{
    // value() throws without a row, so the button may be tappable only in fills that store one.
    UIExtension::OpenUIForm(UIFormId::UISideCannon_InfoForm, side.value());
}

void UISideCannon_OverviewCell::OnBtn_AddClick() const
{
    const CannonDisplay::MountResult result = CannonDisplay::Mount(InitSideId);
    if (result == CannonDisplay::MountResult::Requested) {
        UIExtension::CloseUIForm(UIFormId::UISideCannon_InfoForm);
    } else if (result == CannonDisplay::MountResult::AllSlotsTaken) {
        GetNode().GetInParents<UISideCannon_OverviewForm>()->SetMeskSideCannon(InitSideId, togType);
    }
}

void UISideCannon_OverviewCell::OnBtn_BattleCannonClick() const
{
    if (const auto overview = GetNode().GetInParents<UISideCannon_OverviewForm>()) {
        overview->SetRefreshToggle(togType);
    } else {
        UIExtension::OpenUIForm(UIFormId::UISideCannon_OverviewForm, togType);
    }
}

void UISideCannon_OverviewCell::OnBtn_ReplaceEvent() const
{
    auto& cannons = GetModule<SideCannonModule>();
    // Asked for while the cannon is still mounted, as the take-off may clear it. The new cannon
    // goes into this same slot, and only if TakeOff returns true.
    const int slot = cannons.GetCannonSlot(sideId);
    if (CannonDisplay::TakeOff(sideId)) {
        cannons.SideCannonBattleRequest(GetModule<SchemeModule>().temp_SchemeIndex, InitSideId, slot);
    }
    GetNode().GetInParents<UISideCannon_OverviewForm>()->OnBtnTypeEvent();
}

// ---- The panels

void CannonSlotPanels::Init(const Node& cannonPanel, const Node& intensifierPanel)
{
    uISideCannon = cannonPanel.GetAllInChildren<UISideCannon_OverviewCell>();
    uIIntensifier = intensifierPanel.GetAllInChildren<UISideCannon_OverviewCell>();
}

void CannonSlotPanels::Refresh(const std::map<int, int>& slots, const Fill& fill) const
{
    // Slot numbers run from 1001 for cannons and from 2001 for intensifiers: the second
    // intensifier cell reads 2002 and gets position 4. A cell whose number is missing from the map
    // isn't filled and keeps what it showed. Positions overlap if there are more than two cannon
    // cells, as intensifiers start at 3.
    const auto fillPanel = [&](const auto& cells, int type, int firstSlot, int firstPosition) {
        for (int i = 0; i < std::ssize(cells); ++i) {
            if (const auto slot = slots.find(firstSlot + i); slot != slots.end()) {
                fill(*cells[i], *GetModule<SideCannonModule>().GetSideCannonIds(slot->second), type, firstPosition + i);
            }
        }
    };
    fillPanel(uISideCannon, CannonDisplay::kCannon, 1001, 1);
    fillPanel(uIIntensifier, CannonDisplay::kIntensifier, 2001, 3);
}

void CannonSlotPanels::SetBtnReplaceIsActive(bool flag, int id) const
{
    for (const auto* cells : {&uIIntensifier, &uISideCannon}) {
        for (const Ref<UISideCannon_OverviewCell>& cell : *cells) {
            cell->SetBtnReplaceIsActive(flag, id);
        }
    }
}

} // namespace Vantor
