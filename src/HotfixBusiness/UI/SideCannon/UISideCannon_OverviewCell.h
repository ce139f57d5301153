#pragma once

#include "Bindings/UISideCannon_OverviewCell.h"
#include "HotfixBusiness/UI/SideCannon/CannonDisplay.h"

namespace Vantor {

// One cannon of the list, or one slot, with the buttons that mount, take off and replace. Each host has its own fills.
// `position` counts the slots from 1, cannons first. Template fields: strSpriteName (the frame of an empty slot).
class UISideCannon_OverviewCell final : public UISideCannon_OverviewCellBindings<Behaviour> {
public:
    void Load(const Fields& fields) override;

    // The overview's list and slots.
    void InitViewSideCannonByInfo(int index, const SideCannonItemDatas& row);
    void SetSideCannonInfo(const SideCannon& record, int position, const SideCannonItemDatas& row);
    void SetSideCannonInfo(int type, int position);
    // The ship page's slots.
    void SetSideCannonInfoMain(const SideCannon& record, int position);
    void SetSideCannonInfoMain(int type, int position);
    // The scheme page's, which only show.
    void SetSchemeSideCannonInfo(const SideCannon& record, int position);
    void SetSchemeSideCannonInfo(int type, int position);

    // Offers the slot to the cannon `id`, or with false and 0 ends that.
    void SetBtnReplaceIsActive(bool flag, int id);

private:
    void OnCreate() override;
    void ShowCannon(int id, int level);
    void ShowMounted(const SideCannon& record, int position);
    void ShowEmpty(int type, int position);
    void RefreshRed(int id);

    void OnBtn_LockClick() const;
    void OnBtn_ItemClick() const;
    void OnBtn_AddClick() const;
    void OnBtn_BattleCannonClick() const;
    void OnBtn_ReplaceEvent() const;

    std::optional<SideCannonItemDatas> side;
    int sideId = 0;
    int InitSideId = 0; // what mounting and replacing put into a slot
    int togType = 0;
    int LockSoltId = 0;
    std::string strSpriteName;
};

// The slot cells of a host's two panels.
class CannonSlotPanels {
public:
    // `cannon` has the id 0 for an empty slot.
    using Fill = std::function<void(UISideCannon_OverviewCell& cell, const SideCannon& cannon, int type, int position)>;

    void Init(const Node& cannonPanel, const Node& intensifierPanel);
    // Fills the cells of the slots that `slots` names, which gives the cannon of each.
    void Refresh(const std::map<int, int>& slots, const Fill& fill) const;
    void SetBtnReplaceIsActive(bool flag, int id) const;

private:
    std::vector<Ref<UISideCannon_OverviewCell>> uISideCannon;
    std::vector<Ref<UISideCannon_OverviewCell>> uIIntensifier;
};

} // namespace Vantor
