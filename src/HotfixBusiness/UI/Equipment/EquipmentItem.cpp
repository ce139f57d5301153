/*
 * Draws worn equipment slot by slot and turns taps on a slot into a form, a request or an event.
 * Whether a slot holds a piece decides both its look and what its two buttons do, so each redraw
 * goes through one method that stores the piece first. The slot list is filled and numbered in
 * Init, which has to run before SetEquipItem has anything to draw.
 */
#include "HotfixBusiness/UI/Equipment/EquipmentItem.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/ClassRegistry.h"
#include "HotfixBusiness/Event/FurnaceEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {

using SetSpriteExtensions::SetSpriteByName;

VANTOR_CLASS(EquipmentItem);

void EquipmentItem::OnCreate()
{
    GetBindComponents(GetNode());
    icon = GetNode().Find("Image")->Get<Image>();
    lvTxt = GetNode().Find("LV")->Get<Label>();
    emptyTxt = GetNode().Find("Empty");
    EffAnim(false);
}

void EquipmentItem::OnInit(int id)
{
    // Kinds count from 1, so the slot at index 0 gets number 1, the same number that SetEquipItem
    // passes for it.
    UID = id + 1;
    m_Btn_Info->onClick.Add(this, &EquipmentItem::OnBtn_InfoClick);
    m_Btn_State->onClick.Add(this, &EquipmentItem::OnBtn_StateClick);
}

void EquipmentItem::SetEquipInfo(int type)
{
    Show(nullptr, Format("icon_zbk_{0}", type));
}

void EquipmentItem::SetEquipInfo(EquipInfoPtr info)
{
    const cfg::Item_Equip& row = GameEntry::Tables().TbItem_Equip().Get(info->cfgid());
    SetSpriteByName(icon, "EquipIcon", row.Icon);
    lvTxt->SetText(Localize(LanguageKey::Show_Text_10065, row.Lev));
    Show(info, UITools::GetEquipItemBg(info->quality()));
}

void EquipmentItem::Show(EquipInfoPtr info, std::string_view frame)
{
    // Stored first because the lines below, and later the buttons, read the member; the parameter
    // is empty after the move. Null stands for an empty slot.
    equInfo = std::move(info);
    SetSpriteByName(Get<Image>(), "CommonFrame", frame);
    const Ref<Image> state = m_Btn_State->Get<Image>();
    SetSpriteByName(state, "Preset", equInfo ? "-" : "+");
    state->SetNativeSize();
    icon->SetActive(equInfo != nullptr);
    lvTxt->SetActive(equInfo != nullptr);
    emptyTxt->SetActive(equInfo == nullptr);
    // A redraw ends a running effect, so a caller that wants one must call EffAnim after
    // SetEquipItem, not before.
    EffAnim(false);
}

void EquipmentItem::EffAnim(bool flag)
{
    m_Rect_Effect->SetActive(flag);
    if (flag) {
        m_Rect_Effect->Get<Animator>()->Play("anim_EquipmentItem_eff");
    }
}

void EquipmentItem::OnBtn_InfoClick() const
{
    if (equInfo) {
        UIExtension::OpenUIForm(UIFormId::UIEquipDetailInfoForm, equInfo);
    }
}

void EquipmentItem::OnBtn_StateClick() const
{
    if (equInfo) {
        // Only sends the request. The slot keeps showing the piece until SetEquipInfo is called
        // again.
        GetModule<FurnaceModule>().TakeOffEquipRequest(equInfo->uid());
    } else {
        GameEntry::Event().Fire(EquipWearSiftSuccessEventArgs::Create(UID));
    }
}

void EquipmentSlots::Init(const Node& host)
{
    equipmentItemsList = host.GetAllInChildren<EquipmentItem>();
    for (int i = 0; i < Count(); ++i) {
        equipmentItemsList[i]->OnInit(i);
    }
}

void EquipmentSlots::SetEquipItem() const
{
    // Counts along with the list, so the order in which Init found the slots decides which kind
    // each one shows.
    int type = 1;
    for (const Ref<EquipmentItem>& slot : equipmentItemsList) {
        const EquipInfoPtr piece = GetModule<FurnaceModule>().GetCurrentMapEquipInfo(type);
        piece ? slot->SetEquipInfo(piece) : slot->SetEquipInfo(type);
        ++type;
    }
}

void EquipmentSlots::SetEquipBianJi(bool flag) const
{
    for (const Ref<EquipmentItem>& slot : equipmentItemsList) {
        slot->SetEquipBianJi(flag);
    }
}

} // namespace Vantor
