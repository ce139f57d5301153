#pragma once

#include "Bindings/UIPartner_LineupItemCell.h"
#include "Bindings/UIPartner_OverviewForm.h"
#include "HotfixBusiness/UI/Base/TabPages.h"
#include "HotfixBusiness/UI/Base/UIEntities.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/Partner/PartnerWidgets.h"

namespace Vantor {

// One place of the line-up: locked, empty, or with its hero's figure, level and stars.
class UIPartner_LineupItemCell final : public UIPartner_LineupItemCellBindings<Behaviour> {
public:
    void OnInit();
    // Sets it up for place index + 1.
    void Init(int index);
    void SetLevelHeroData(int index) const;
    void SetRefreshDataHero(int index) const { SetLevelHeroData(index); }

private:
    Task<> ShowSlot(int slot);
    int SlotHero() const;

    std::vector<Ref<UIPartnerUnfold_StarCellBig>> uIPartnerUnfold_StarCellBigs;
    HeroPicture m_Figure;
    int lockID = 0;
    int LineupIndex = -1;
    bool m_IsInit = false;
};

// All heroes, with the line-up's five places and the heroes' sets. Opened with true, or with false to pick a hero that
// replaces the one of PartnerModule::heroInfoId_Old.
class UIPartner_OverviewForm final : public UIPartner_OverviewFormBindings<UILocalForm> {
public:
    static constexpr int kListTab = 0;
    static constexpr int kCompendiumTab = 1;

    // Lists the heroes that could take the place of the one chosen.
    void ShuaXinYeMian();
    void SwitchTab(int index) { m_Tabs.SwitchTab(index); }

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnRegisterEvent() override;

    void SelectTab(int index);
    void RefreshLineUp() const;
    void RebuildAll();
    void ShowList();

    std::vector<Ref<UIPartner_LineupItemCell>> m_LineupCells;
    TabButtons m_Tabs;
    PageSlot m_Page;
};

} // namespace Vantor
