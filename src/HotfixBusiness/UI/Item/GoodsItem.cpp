/*
 * Shows one item with its icon, quality frame and count, and opens its tip on a tap. Init must
 * come before SetItemData, which writes to the widgets that Init binds.
 */
#include "HotfixBusiness/UI/Item/GoodsItem.h"

#include "Engine/Core/ClassRegistry.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {

VANTOR_CLASS(GoodsItem);

void GoodsItem::Init()
{
    // Later calls do nothing, so the click handler is added only once.
    if (!std::exchange(m_HasInit, true)) {
        GetBindComponents(GetNode());
        m_Btn_Item->onClick.Add(this, &GoodsItem::OnClickItem);
    }
}

void GoodsItem::SetItemData(GoodsData data)
{
    m_GoodsData = data;
    m_TxtM_Count->SetActive(data.ShowCount);
    m_TxtM_Count->SetText(UIHelper::ToUnitString(data.Count));
    // An id that the table lacks leaves the former icon and frame.
    if (const auto item = GameEntry::Tables().TbItem().GetOrDefault(data.ItemId)) {
        UIHelper::SetItemIcon(m_Img_Icon, item->Id);
        SetSpriteExtensions::SetSpriteByName(m_Img_Quatity, "CommonFrame", Format("icon_pzk_std_{0}", item->Quality));
    }
}

void GoodsItem::OnClickItem()
{
    // Until data is set a tap does nothing.
    if (m_GoodsData) {
        UIExtension::OpenUIForm(UIFormId::UICommon_GoodTipForm,
                                Pooled(GoodsTipData{m_Btn_Item->GetRect(), *m_GoodsData}));
    }
}

} // namespace Vantor
