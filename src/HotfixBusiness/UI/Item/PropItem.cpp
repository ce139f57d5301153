/*
 * Shows one item's icon and its amount, read from the item module on opening and again on each
 * count event for that item. The owning form calls OnInit before OnOpen, because the row found
 * there supplies the id that the count and the events are matched against.
 */
#include "HotfixBusiness/UI/Item/PropItem.h"

#include "HotfixBusiness/Event/ItemEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"

namespace Vantor {

VANTOR_CLASS(PropItem);

void PropItem::OnCreate()
{
    GetBindComponents(GetNode());
    IconTrans = m_Img_Icon->GetRect();
}

void PropItem::OnInit(int itemId)
{
    m_ItemCfg = GameEntry::Tables().TbItem().GetOrDefault(itemId);
    UIHelper::SetItemIcon(m_Img_Icon, itemId);
}

void PropItem::OnOpen()
{
    SetCount();
    GameEntry::Event().Subscribe(this, &PropItem::OnItemCountChangeEventArgs);
}

void PropItem::OnClose()
{
    // Ends the subscription made in OnOpen, so an item that is opened again is not told twice of
    // one change.
    GameEntry::Event().UnsubscribeAll(this);
}

void PropItem::SetCount()
{
    if (m_ItemCfg) {
        m_TxtM_Num->SetText(UIHelper::ToUnitString(GetModule<ItemModule>().GetItemCount(m_ItemCfg->Id)));
    }
}

void PropItem::OnItemCountChangeEventArgs(const ItemCountChangeEventArgs& e)
{
    if (m_ItemCfg && e.ItemId == m_ItemCfg->Id) {
        SetCount();
    }
}

} // namespace Vantor
