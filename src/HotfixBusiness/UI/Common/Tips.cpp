#include "Bindings/UICommon_GoodTipForm.h"
#include "Bindings/UICommon_InfoTipForm.h"
#include "Bindings/UICommon_PreviewRewardForm.h"
#include "Bindings/UICommon_TipForm.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RecyclingView.h"
#include "Engine/UI/Selectable.h"
#include "Framework/UI/UIFormLogic.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/SideCannonModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Base/UISubView.h"
#include "HotfixBusiness/UI/Common/TipForm.h"
#include "HotfixBusiness/UI/Item/GoodsItem.h"

#include <algorithm>
#include <optional>
#include <vector>

// The small boxes that say what something is. Other code knows them only by their ids and their arguments.
namespace Vantor {
namespace {

constexpr float kGapToControl = 10;
constexpr float kInfoGapToControl = 30;

// How far inside the area's sides a box that reaches one of them is moved.
constexpr float kEdgeMargin = 10;

// Where along the box's edge its arrow may go without leaving the straight part.
constexpr float kArrowInset = 40;

// The room between the box's edge and what it keeps clear of, when it moves aside for that.
constexpr float kClearance = 6;

// The box's place when its pivot, at the middle of its top, stands at `at`.
Rect BoxAt(const RectNode& box, Vec2 at)
{
    return {{at.x - box.Width() / 2, at.y - box.Height()}, {at.x + box.Width() / 2, at.y}};
}

bool CoversAny(const Rect& area, const std::vector<Rect>& keepClear)
{
    return std::ranges::any_of(keepClear, [&](const Rect& clear) { return area.Overlaps(clear); });
}

// The nearest x to `place`'s at which the box lies over none of the places to keep clear, inside `main` and near enough
// to `pointAt` for its arrow to reach it; none when there is no such x.
std::optional<float> AsideOf(const RectNode& main, const RectNode& box, Vec2 place, float pointAt,
                             const std::vector<Rect>& keepClear)
{
    const float half = box.Width() / 2;
    const float reach = half - kArrowInset;
    const float low = std::max(main.LocalRect().min.x + kEdgeMargin + half, pointAt - reach);
    const float high = std::min(main.LocalRect().max.x - kEdgeMargin - half, pointAt + reach);
    std::optional<float> nearest;
    for (const Rect& clear : keepClear) {
        for (const float x : {clear.max.x + kClearance + half, clear.min.x - kClearance - half}) {
            const bool isNearer = !nearest || std::abs(x - place.x) < std::abs(*nearest - place.x);
            if (x >= low && x <= high && isNearer && !CoversAny(BoxAt(box, {x, place.y}), keepClear)) {
                nearest = x;
            }
        }
    }
    return nearest;
}

// Below the control, and inside `main`. Where below it would lie over one of the places to keep clear (in `main`'s
// space), it first moves aside as far as its arrow still points at the control; where that leaves none clear, it
// stands above the control when there is room above and it covers none there. Above the control too when there is no
// room below. The box's pivot is at its top.
void PlaceTip(const RectNode& control, const RectNode& main, RectNode& box, float gap, Ref<RectNode> arrow = nullptr,
              const std::vector<Rect>& keepClear = {})
{
    const Camera& camera = ScreenCanvas::UICamera();
    const Vec2 pivot = UIHelper::World2UI(camera, control.Position(), main);
    const Vec2 size = control.Size() * Vec2(control.LocalScale());
    Vec2 place = pivot - (Vec2(0.5f, 1) - control.Pivot()) * size - Vec2(0, gap);
    const float middle = pivot.x + (0.5f - control.Pivot().x) * size.x;

    const float overhang = std::abs(place.x) + (box.Width() - main.Width()) / 2;
    if (overhang > kTipEdgeTolerance) {
        place.x += (place.x > 0 ? -1 : 1) * (overhang + kEdgeMargin);
    }
    const float aboveTop = pivot.y + (1 - control.Pivot().y) * size.y + gap + box.Height();
    const bool hasRoomBelow = place.y - box.Height() >= main.LocalRect().min.y;
    bool isAbove = !hasRoomBelow;
    if (hasRoomBelow && CoversAny(BoxAt(box, place), keepClear)) {
        if (const std::optional<float> aside = arrow ? AsideOf(main, box, place, middle, keepClear) : std::nullopt) {
            place.x = *aside;
        } else {
            isAbove = aboveTop <= main.LocalRect().max.y && !CoversAny(BoxAt(box, {place.x, aboveTop}), keepClear);
        }
    }
    if (isAbove) {
        place.y = std::min(aboveTop, main.LocalRect().max.y);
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

// Where the other cells of the control's list lie, with what they show, in `main`'s space: a tip on one cell of a list
// of several rows keeps off the next row. The control is the cell, or lies in one. A list that reveals its cells one by
// one may be tapped before the last are revealed: those count too.
std::vector<Rect> CellsBeside(const RectNode& control, const RectNode& main)
{
    std::vector<Rect> places;
    const Node* tapped = &control;
    while (tapped->Parent() && !tapped->Get<RecyclingCell>()) {
        tapped = tapped->Parent().Get();
    }
    if (!tapped->Get<RecyclingCell>()) {
        tapped = &control;
    }
    const Ref<Node> list = tapped->Parent();
    if (!list) {
        return places;
    }
    for (const Ref<Node>& cell : list->Children()) {
        const Ref<RecyclingCell> recycled = cell->Get<RecyclingCell>();
        if (cell.Get() == tapped || (recycled ? recycled->Index() < 0 : !cell->IsActive())) {
            continue;
        }
        if (const Ref<RectNode> rect = cell.As<RectNode>()) {
            places.push_back(rect->RectIn(main));
        }
        for (const Ref<Label>& label : cell->GetAllInChildren<Label>(Search::IncludeInactive)) {
            bool isShown = !label->Text().empty();
            for (const Node* node = &label->GetNode(); isShown && node != cell.Get(); node = node->Parent().Get()) {
                isShown = node->IsActive();
            }
            if (isShown) {
                places.push_back(label->GetRect().RectIn(main));
            }
        }
    }
    return places;
}

// Below the control as it is drawn, or above it where below it would lie over one of the places to keep clear (in
// `main`'s space) and above it would not, or where there is no room below; inside `main` across, and at its top where
// there is room on neither side. The box's pivot is at the middle of its top.
void HangBy(const RectNode& control, const RectNode& main, RectNode& box, float gap, const std::vector<Rect>& keepClear)
{
    const Rect place = control.RectIn(main);
    const Rect area = main.LocalRect();
    const float half = box.Width() / 2;
    const float x = std::clamp(place.Center().x, area.min.x + kEdgeMargin + half, area.max.x - kEdgeMargin - half);
    const Vec2 below{x, place.min.y - gap};
    const Vec2 above{x, place.max.y + gap + box.Height()};
    const bool hasRoomBelow = below.y - box.Height() >= area.min.y;
    const bool isAboveClear = above.y <= area.max.y && !CoversAny(BoxAt(box, above), keepClear);
    const bool isAbove = !hasRoomBelow || (CoversAny(BoxAt(box, below), keepClear) && isAboveClear);
    box.SetAnchoredPosition(isAbove ? Vec2{x, std::min(above.y, area.max.y)} : below);
}

// The buttons of the form or page that the control is on, in `main`'s space, but the control and the backdrop that
// takes the taps around a form: a tip that hangs from the control keeps off them.
std::vector<Rect> ButtonsBeside(const RectNode& control, const RectNode& main)
{
    const Node* page = &control;
    while (page->Parent() && !page->Get<UISubView>() && !page->Get<UIFormLogic>()) {
        page = page->Parent().Get();
    }
    std::vector<Rect> places;
    const Rect area = main.LocalRect();
    for (const Ref<Button>& button : page->GetAllInChildren<Button>()) {
        const RectNode& rect = button->GetRect();
        if (&rect == &control || !rect.IsActiveInHierarchy()) {
            continue;
        }
        const Rect place = rect.RectIn(main);
        const bool isBackdrop = place.min.x <= area.min.x && place.min.y <= area.min.y && place.max.x >= area.max.x &&
                                place.max.y >= area.max.y;
        if (!isBackdrop) {
            places.push_back(place);
        }
    }
    return places;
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
        PlaceTip(*tip.ClickRect, *m_Rect_Main, *m_Rect_Box, kGapToControl, m_Rect_Arrow,
                 CellsBeside(*tip.ClickRect, *m_Rect_Main));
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

// Shows the text of a key by the control that asked for it: below it, or above it where below it would lie over
// another button of its form.
class UICommon_TipForm final : public UICommon_TipFormBindings<TipForm<InfoTipData>> {
    void Show(const InfoTipData& tip) override
    {
        m_TxtM_Title->SetText(Localize(tip.Content));
        FitToText(*m_Rect_Box, *m_TxtM_Title, kRoomAroundText);
        HangBy(*tip.ClickRect, *m_Rect_Main, *m_Rect_Box, kInfoGapToControl,
               ButtonsBeside(*tip.ClickRect, *m_Rect_Main));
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
