#include "Bindings/UICommon_GoodTipForm.h"
#include "Bindings/UICommon_InfoTipForm.h"
#include "Bindings/UICommon_PreviewRewardForm.h"
#include "Bindings/UICommon_TipForm.h"
#include "Engine/Core/ClassRegistry.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/SideCannonModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Common/TipForm.h"
#include "HotfixBusiness/UI/Item/GoodsItem.h"

// The small boxes that say what something is. Other code knows them only by their ids and their arguments.
namespace Vantor {
namespace {

constexpr float kGapToControl = 10;
constexpr float kInfoGapToControl = 30;

// How far inside the area's sides a box that reaches one of them is moved.
constexpr float kEdgeMargin = 10;

// Where along the box's edge its arrow may go without leaving the straight part.
constexpr float kArrowInset = 40;

// Below the control, and inside `main`; above the control when there is no room below. The box's pivot is at its top.
void PlaceTip(const RectNode& control, const RectNode& main, RectNode& box, float gap, Ref<RectNode> arrow = nullptr)
{
    const Camera& camera = ScreenCanvas::UICamera();
    const Vec2 pivot = UIHelper::World2UI(camera, control.Position(), main);
    const Vec2 size = control.Size() * Vec2(control.LocalScale());
    Vec2 place = pivot - (Vec2(0.5f, 1) - control.Pivot()) * size - Vec2(0, gap);

    const float overhang = std::abs(place.x) + (box.Width() - main.Width()) / 2;
    if (overhang > kTipEdgeTolerance) {
        place.x += (place.x > 0 ? -1 : 1) * (overhang + kEdgeMargin);
    }
    const bool isAbove = place.y - box.Height() < main.LocalRect().min.y;
    if (isAbove) {
        place.y = std::min(pivot.y + (1 - control.Pivot().y) * size.y + gap + box.Height(), main.LocalRect().max.y);
    }
    box.SetAnchoredPosition(place);

    if (arrow) {
        const float reach = box.Width() / 2 - kArrowInset;
        const Vec2 edge(0.5f, isAbove ? 0 : 1);
        arrow->SetAnchors(edge, edge);
        arrow->SetAnchoredPosition(
            {std::clamp(UIHelper::World2UI(camera, control.Position(), box).x, -reach, reach), 0});
        arrow->Find("Up")->SetActive(!isAbove);
        arrow->Find("Down")->SetActive(isAbove);
    }
}

// Makes a box as high as a text in it needs.
void FitToText(RectNode& box, const Label& text, float roomAroundText)
{
    box.SetHeight(text.PreferredHeight() + roomAroundText);
}

} // namespace

// Tells of one item.
class UICommon_GoodTipForm final : public UICommon_GoodTipFormBindings<TipForm<GoodsTipData>> {
    void Show(const GoodsTipData& tip) override
    {
        constexpr float kRoomAroundDescription = 140;
        m_GoodsItem_Info->SetItemData({tip.DataGoods.ItemId, tip.DataGoods.Count, false});
        if (const auto item = GameEntry::Tables().TbItem().GetOrDefault(tip.DataGoods.ItemId)) {
            m_TxtM_Name->SetText(Localize(item->Name));
            UITextExtension::SetQualityColor(m_TxtM_Name, item->Quality);
            const std::string count = UIHelper::ToUnitString(OwnedCount(*item, tip.DataGoods), false);
            m_TxtM_Count->SetText(Localize(LanguageKey::Show_Text_10104, count));
            m_TxtM_Desc->SetText(Localize(item->Desc));
            FitToText(*m_Rect_Box, *m_TxtM_Desc, kRoomAroundDescription);
        }
        PlaceTip(*tip.ClickRect, *m_Rect_Main, *m_Rect_Box, kGapToControl, m_Rect_Arrow);
    }

    static double OwnedCount(const cfg::Item& item, const GoodsData& goods)
    {
        if (item.Type == cfg::ItemType::CompanionFullCard) {
            return static_cast<double>(goods.Count);
        }
        if (item.Type == cfg::ItemType::SideCannon) {
            return GetModule<SideCannonModule>().GetSideCannonIds(item.Param)->num();
        }
        return static_cast<double>(GetModule<ItemModule>().GetItemCount(item.Id));
    }
};

constexpr float kRoomAroundText = 52;

// Shows a ready text beside a control.
class UICommon_InfoTipForm final : public UICommon_InfoTipFormBindings<TipForm<InfoTipData>> {
    void Show(const InfoTipData& tip) override
    {
        m_TxtM_Title->SetText(tip.Content);
        FitToText(*m_Rect_Box, *m_TxtM_Title, kRoomAroundText);
        PlaceTip(*tip.ClickRect, *m_Rect_Main, *m_Rect_Box, kInfoGapToControl, m_Rect_Arrow);
    }
};

// Shows the text of a key in the middle of the screen.
class UICommon_TipForm final : public UICommon_TipFormBindings<TipForm<InfoTipData>> {
    void Show(const InfoTipData& tip) override
    {
        m_TxtM_Title->SetText(Localize(tip.Content));
        FitToText(*m_Rect_Box, *m_TxtM_Title, kRoomAroundText);
    }
};

// Shows a row of items beside a control.
class UICommon_PreviewRewardForm final : public UICommon_PreviewRewardFormBindings<TipForm<PreviewRewardData>> {
    void OnInit(const UserData& userData) override
    {
        TipForm::OnInit(userData);
        m_HGridV_Reward->Init(0, [this](int index) -> Ref<RecyclingCell> {
            RecyclingCell& cell = m_HGridV_Reward->NewCell("BoxItem");
            cell.GetNode().Find("GoodsItem")->Get<GoodsItem>()->SetItemData(m_Tip->RewardList.at(index));
            return cell;
        });
    }

    void Show(const PreviewRewardData& tip) override
    {
        m_TxtM_Title->SetText(tip.Title);
        const int count = static_cast<int>(tip.RewardList.size());
        FitToCells(count);
        m_HGridV_Reward->SetCount(count);
        PlaceTip(*tip.ClickRect, *m_Rect_Main, *m_Rect_Box, kGapToControl);
    }

    // Sizes the box to its items: in one row when that fits inside the area, else in two, so that none is hidden
    // beyond its edge.
    void FitToCells(int count)
    {
        constexpr float kTitleMargins = 72;
        const auto length = [](int cells, float cell, float spacing) { return cells * cell + (cells - 1) * spacing; };
        const Vec2 cell = m_HGridV_Reward->CellSize();
        const Vec2 spacing = m_HGridV_Reward->Spacing();
        // The grid fills the box but for this frame around it.
        const Vec2 frame = -m_HGridV_Reward->GetRect().SizeDelta();
        const float room = m_Rect_Main->Width() - 2 * kEdgeMargin;
        const int rows = count > 1 && length(count, cell.x, spacing.x) + frame.x > room ? 2 : 1;
        const int columns = std::max(1, (count + rows - 1) / rows);
        const Vec2 cells(length(columns, cell.x, spacing.x), length(rows, cell.y, spacing.y));
        m_Rect_Box->SetSize(
            {std::max(cells.x + frame.x, m_TxtM_Title->PreferredWidth() + kTitleMargins), cells.y + frame.y});
    }

    void OnClose(bool isShutdown, const UserData& userData) override
    {
        m_HGridV_Reward->SetCount(0);
        TipForm::OnClose(isShutdown, userData);
    }
};

VANTOR_CLASS(UICommon_GoodTipForm);
VANTOR_CLASS(UICommon_InfoTipForm);
VANTOR_CLASS(UICommon_TipForm);
VANTOR_CLASS(UICommon_PreviewRewardForm);

} // namespace Vantor
