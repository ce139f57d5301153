#pragma once

#include "Engine/Core/UserData.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollView.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Vantor {

class RecyclingView;

// A behaviour on the root of a cell that wants to be told of the cell's uses.
class IRecyclingItem {
public:
    // At the cell's first use, before OnOpen.
    virtual void OnInit(const UserData& userData) = 0;
    // Whenever a provider takes the cell.
    virtual void OnOpen(const UserData& userData) = 0;
    // When the cell is recycled, and before it is opened again.
    virtual void OnClose(bool isShutdown, const UserData& userData) = 0;

protected:
    ~IRecyclingItem() = default;
};

// Marks the root of a cell that a recycling view has made.
class RecyclingCell final : public UIBehaviour {
public:
    // -1 while it is not shown.
    int Index() const { return m_Index; }
    // True from its making until it is first recycled or refreshed.
    bool IsFirstUse() const { return m_IsFirstUse; }

private:
    friend class RecyclingView;

    void OnRectChanged() override;

    Ref<RecyclingView> m_View;
    std::string m_TemplateName;
    int m_Index = -1;
    bool m_IsFirstUse = true;
};

// What recycling lists and grids share: a scroll view over any number of items, of which only those in view have a
// cell. Its cell templates are its children flagged `cell`. The cell of item 3 from the template "Row" is the node
// "Content/Row_3", unless the provider renames it.
// Template fields: horizontal (false), padding (0), align (where the items lie in room that they do not fill), and
// those of a ScrollView but for content and vertical.
class RecyclingView : public ScrollView {
public:
    // Fills the cell that NewCell gives it for an item, and returns that; or none.
    using Provider = std::function<Ref<RecyclingCell>(int index)>;

    void Load(const Fields& fields) override;

    // The provider must not outlive what it captures; a form that holds the view may capture itself.
    void Init(int count, Provider provider);
    // For the provider: a recycled cell of that template or a new one, active, with its IRecyclingItem opened.
    RecyclingCell& NewCell(const std::string& templateName, const UserData& userData = {});
    std::string FirstTemplateName() const;

    // These ask the provider for the items in view, in the order of their indexes, before they return.
    int Count() const { return m_Count; }
    void SetCount(int count, bool resetPosition = true);
    void Refresh();
    // Scrolls so that an item lies at the start, as far as the content allows. A negative index means 0.
    void MoveToIndex(int index);
    // Leaves the view empty until the next SetCount or Refresh.
    void RecycleAll();

    // None for an item that is out of view.
    Ref<RecyclingCell> ShownCell(int index) const;
    std::vector<Ref<RecyclingCell>> ShownCells() const;

    RectAxis Direction() const { return m_Direction; }
    const Padding& GetPadding() const { return m_Padding; }

protected:
    // The items from `first` up to, but without, `end`.
    struct Range {
        int first = 0;
        int end = 0;
    };

    // Lengths run along the scroll direction, from the start of the first item.
    virtual float ItemsLength() const = 0;
    virtual float StartOf(int index) const = 0;
    virtual Range ItemsBetween(float from, float to) const = 0;
    virtual void Place(RectNode& cell, int index, float start) const = 0;
    virtual Alignment DefaultAlignment() const { return Alignment::TopLeft; }
    virtual void OnCountChanged() {}
    // Takes note of a shown cell's size; true if that moves other items.
    virtual bool Measure(const RectNode& cell, int index) { return false; }

    void OnCreate() override;
    RectAxis Across() const { return m_Direction == kVertical ? kHorizontal : kVertical; }
    // Where something of this extent begins in the viewport, aligned inside the padding.
    float AlignedStart(RectAxis axis, float extent) const;
    float InnerSize(RectAxis axis) const;
    Vec2 FirstTemplateSize() const;
    // Has the cells placed anew before the frame is drawn.
    void Invalidate();

private:
    friend class RecyclingCell;

    void OnScrolled() override;
    void OnRectChanged() override { Invalidate(); }
    void OnLateFrame() override;
    void Update();
    void UpdateOnce();
    Range RangeInView() const;
    void FitContent();
    void PlaceItem(RectNode& cell, int index) const;
    RecyclingCell& TakeCell(const std::string& templateName);
    void Request(int index);
    void Recycle(int index);
    void Shelve(RecyclingCell& cell);
    void HideIdleCells();

    Provider m_Provider;
    std::map<int, Ref<RecyclingCell>> m_Shown; // empty where the provider gave none
    std::vector<Ref<RecyclingCell>> m_Idle;    // the latest last
    std::vector<Ref<RecyclingCell>> m_Taken;   // by the provider's running call
    Padding m_Padding;
    Alignment m_Alignment = Alignment::TopLeft;
    RectAxis m_Direction = kVertical;
    int m_Count = 0;
    int m_RequestedIndex = -1;
    bool m_IsEmptied = false;
    bool m_WantsRefill = false;
    bool m_IsStale = false;
    bool m_IsUpdating = false;
};

// One line of cells, each of its own size, which may change. A cell that is stretched across the list stays so.
// Template fields: spacing (0); align is Top for a vertical list and Left for a horizontal one.
class RecyclingList final : public RecyclingView {
public:
    void Load(const Fields& fields) override;

    float Spacing() const { return m_Spacing; }

private:
    float ItemsLength() const override;
    float StartOf(int index) const override;
    Range ItemsBetween(float from, float to) const override;
    void Place(RectNode& cell, int index, float start) const override;
    Alignment DefaultAlignment() const override;
    void OnCountChanged() override;
    bool Measure(const RectNode& cell, int index) override;
    void SumUp();

    std::vector<float> m_Lengths; // that of the first template until an item has been shown
    std::vector<float> m_Starts{0};
    float m_Spacing = 0;
};

// Cells of one size: a vertical grid fills row after row, a horizontal one column after column.
// Template fields: cellSize (the first template's), spacing ("x,y"), columns or, if horizontal, rows (as many as fit).
class RecyclingGrid final : public RecyclingView {
public:
    void Load(const Fields& fields) override;

    Vec2 CellSize() const { return m_CellSize; }
    Vec2 Spacing() const { return m_Spacing; }

private:
    float ItemsLength() const override;
    float StartOf(int index) const override;
    Range ItemsBetween(float from, float to) const override;
    void Place(RectNode& cell, int index, float start) const override;
    Vec2 Pitch() const;
    int CellsPerLine() const;

    Vec2 m_CellSize{0};
    Vec2 m_Spacing{0};
    int m_CellsPerLine = 0;
};

} // namespace Vantor
