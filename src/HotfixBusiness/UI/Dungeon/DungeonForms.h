#pragma once

#include "Bindings/UIDungeonForm.h"
#include "Bindings/UIDungeon_DailyItem.h"
#include "Bindings/UIDungeon_DailySubView.h"
#include "HotfixBusiness/UI/Base/GoodsData.h"
#include "HotfixBusiness/UI/Base/TabPages.h"
#include "HotfixBusiness/UI/Base/UISubView.h"
#include "HotfixCommon/Config/Tables.h"

namespace Vantor {

struct BattleDungeonInfoUpdateEventArgs;
struct ItemCountChangeEventArgs;

// The main screen's dungeon tab: the daily dungeons, and a second tab that has no page yet.
class UIDungeonForm final : public UIDungeonFormBindings<UISubView> {
public:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

private:
    void OnRegisterEvent() override;
    void OnUnRegisterEvent() override;
    Task<> SelectTab(int index);
    void SetAdRed();

    TabButtons m_Tabs;
    PageSlot m_Page;
};

// The list of daily dungeons, in the order of their rows, and a row that promises more.
class UIDungeon_DailySubView final : public UIDungeon_DailySubViewBindings<UISubView> {
public:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

private:
    std::vector<cfg::RowPtr<cfg::Battle_DungeonRule>> m_DailyList;
};

// One daily dungeon: its keys, its rewards, its lock, and the way in. It is opened with its rule's row, or with none.
class UIDungeon_DailyItem final : public UIDungeon_DailyItemBindings<UISubView> {
public:
    static constexpr int kEnter = 1;
    static constexpr int kAdvert = 2;
    static constexpr int kNoneLeft = 3;

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    // First and repeat rewards, one entry for each item, unless the next step is the last.
    static std::vector<GoodsData> Rewards(const cfg::Battle_Dungeon& level, bool isLast);

private:
    void Draw();
    void DrawKeys();
    void DrawButton();
    int64_t KeyCount() const;
    void OnEnter();
    void OnTip();
    void OnItemCountChange(const ItemCountChangeEventArgs& e);
    void OnDungeonInfoUpdate(const BattleDungeonInfoUpdateEventArgs& e);

    cfg::RowPtr<cfg::Battle_DungeonRule> m_DungeonRuleCfg;
    cfg::RowPtr<cfg::Battle_Dungeon> m_LevelBattleDungeonCfg;
    std::vector<GoodsData> m_RewardList;
    int m_BtnState = kEnter;
};

} // namespace Vantor
