/*
 * Shows a cannon, its shard or an empty slot of a type in one small cell. Each fill sets its
 * sprites and then lets ShowParts choose the visible parts, so the same cell can change between
 * the three.
 */
#include "HotfixBusiness/UI/SideCannon/UISideCannon_ViewCell.h"

#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"

namespace Vantor {

VANTOR_CLASS(UISideCannon_ViewCell);

void UISideCannon_ViewCell::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("strSpriteName", strSpriteName);
}

void UISideCannon_ViewCell::RefreshSideCannonData(const SideCannon& record)
{
    RefreshSideCannonData(record.id());
    // The level comes last, because the overload called above hides it through ShowParts.
    m_TxtM_Level->SetText(CannonDisplay::LevelText(record.id(), record.level()));
    m_TxtM_Level->SetActive(true);
}

void UISideCannon_ViewCell::RefreshSideCannonData(int id)
{
    Face().Show(CannonDisplay::Row(id));
    ShowParts(true, true);
}

void UISideCannon_ViewCell::RefreshSuiPianData(const cfg::Side_Cannon& cannon)
{
    // at(0) throws if the cannon has no recipe, so callers must check Merge first.
    const cfg::Item& shard = GameEntry::Tables().TbItem().Get(cannon.Merge.at(0).ItemId);
    SetSpriteExtensions::SetSpriteByName(Face().frame, "CommonFrame", UITools::GetEquipItemBg(shard.Quality));
    UIHelper::SetItemIcon(m_Img_Icon, shard.Id);
    ShowParts(true, false);
}

void UISideCannon_ViewCell::SetSideCannonInfo(int type)
{
    SetSpriteExtensions::SetSpriteByName(Face().frame, "Common", strSpriteName);
    Face().SetTextInfoColor(type);
    ShowParts(false, true);
}

void UISideCannon_ViewCell::ShowParts(bool picture, bool badge)
{
    m_Img_Icon->SetActive(picture);
    m_Img_Info->SetActive(badge);
    m_TxtM_Level->SetActive(false);
}

} // namespace Vantor
