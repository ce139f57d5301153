#pragma once

#include "Engine/Core/Task.h"
#include "HotfixBusiness/Module/BaseModule.h"
#include "HotfixCommon/Config/Tables.h"
#include "Messages/game/BattleDungeonMessage.pb.h"

#include <map>
#include <set>

namespace Vantor {

struct ItemCountChangeEventArgs;
struct UnlockFunctionEventArgs;

using DungeonInfo = talvenor::DungeonInfo;

// How far the player has come in each dungeon, and which step the next run is for. A dungeon's id is that of its rule.
class BattleDungeonModule final : public BaseModule {
public:
    void OnInit() override;
    void LoginFinish() override;

    // A dungeon that the server has not listed is at level 0.
    const DungeonInfo& GetDungeonInfo(int dungeonId);
    bool GetDungeonLevelIsMax(int dungeonId, int level) const;
    // The step to play next, or the last one again. None for an unknown dungeon.
    cfg::RowPtr<cfg::Battle_Dungeon> GetDungeonBattleLevelCfg(int dungeonId);
    int GetDungeonMaxTicketCount(int dungeonId) const;
    static bool IsDungeonFuncId(int funcId);

    // 1 when an open dungeon of that page has a ticket, or an advert left; else 0.
    int GetPageRed(int page) const;
    int GetPageAdRed(int page);
    void SetDungeonRed();

    void UpdateDungeonInfo(const DungeonInfo& info, bool isAll);
    void UpdateDungeonInfo(int dungeonId, int level, int adCount);

    // Shows the loading indicator until the server has answered.
    Task<> BattleDungeonBeginRequest(int id, int level);
    void BattleDungeonFinishRequest();
    void BattleDungeonSweepRequest(int id, int level);
    void BattleDungeonAdRequest(int id, int level);

    void BattleDungeonListRes(const talvenor::BattleDungeonListResponse& response);
    void BattleDungeonBeginResponse(const talvenor::BattleDungeonBeginRequest& request);
    void BattleDungeonFinishResponse(const talvenor::BattleDungeonFinishRequest& request);
    void BattleDungeonSweepResponse() {}
    void BattleDungeonAdResponse(const talvenor::BattleDungeonAdRequest& request);

    // Of the run that the server accepted last.
    int BattleDungeonId = 0;
    int BattleDungeonLevel = 0;
    // A run has been accepted since the main form last opened.
    bool IsEnterBattleDungeon = false;

private:
    int NextLevel(int dungeonId);
    void SetFocusItem();
    void OnItemCountChange(const ItemCountChangeEventArgs& e);
    void OnUnlockFunction(const UnlockFunctionEventArgs& e);
    void OnDayPass();

    std::map<int, DungeonInfo> m_DungeonInfoList;
    std::set<int> m_FocusItem; // the tickets of the open dungeons
};

} // namespace Vantor
