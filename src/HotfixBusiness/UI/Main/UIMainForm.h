#pragma once

#include "Bindings/UIMainForm.h"
#include "HotfixBusiness/Module/UnlockModule.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"

namespace Vantor {

struct FurnaceStartZiDongEventArgs;

// The screen over the home and the main battle: the player's standing, the task, and the ways to everything else.
// It is opened with a UIFormData that holds kAtHome or kInBattle.
class UIMainForm final : public UIMainFormBindings<UILocalForm> {
public:
    static constexpr int kAtHome = 1;
    static constexpr int kInBattle = 2;

    // The bottom tabs.
    static constexpr int kNoTab = -1;
    static constexpr int kShipTab = 0;
    static constexpr int kHeroTab = 1;
    static constexpr int kDungeonTab = 2;
    // What the ship's page is opened with to begin on its supply boxes.
    static constexpr int kSupplyBoxes = 1;

    // None while it is not open.
    static Ref<UIMainForm> Find();

    // Opens a tab's page, unless it is open or `unlockID` is locked.
    void OnSelectBottom(int index, EFunctionUnlockID unlockID, UserData userData = {});
    // Also ends the loading of a page.
    void OnCloseBottom();
    // Slides the task and the buttons beside it to that height.
    void ResetAdapterPos(float posy);

    // The open page, if any.
    Ref<UISubView> SubForm() const { return form; }
    Ref<MainTaskItem> MainTask() const { return m_MainTaskItem_T; }
    Ref<PropItem> PropItemCoin() const { return m_PropItem_Coin; }
    Ref<UIButtonSuper> ShipBtn() const { return m_Btn_Ship; }
    Ref<UIButtonSuper> HeroBtn() const { return m_Btn_Hero; }
    Ref<UIButtonSuper> DungeonBtn() const { return m_Btn_Dungeon; }
    Ref<UIButtonSuper> BattleHomeBtn() const { return m_Btn_BattleHome; }
    Ref<RectNode> OfflineBtn() const { return m_OfflineBtn_Item->GetRect(); }
    Ref<RectNode> FurnaceAutoBtn() const { return m_Btn_SetUp->GetRect(); }

    // In the world: where a task's reward sets off, and where an item lands (zero for one without a place).
    Vec3 GetMainTaskRect() const;
    Vec3 GetItemWorldPos(int itemId) const;
    static bool HasPlaceFor(int itemId);

private:
    struct Tab {
        Ref<UIButtonSuper> button;
        EFunctionUnlockID function;
        std::string page;
        std::optional<float> height; // of a page that leaves the scene in view above it
    };

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnApplicationPause(bool isPaused) const;

    static void OpenLoginPopForm();
    void RefreshBattleHomeBtn(bool isFight);
    void OnZiDongAnimSuccess(const FurnaceStartZiDongEventArgs& e);

    void Btn_InfoEvent();
    void OnMore();
    void OnBtnSevenDaysEvent();
    void OnBattleHome();
    void OnEmptyClose();

    const Tab* FindTab(int index) const;
    Task<> OpenSubView(int index, UserData userData);
    void SetSelectSize(const RectNode& tab);

    std::vector<Tab> m_Tabs;
    int m_BottomSelectIndex = kNoTab;
    Ref<UISubView> form;
    CancellationSource m_OpenSubViewCTS;
};

} // namespace Vantor
