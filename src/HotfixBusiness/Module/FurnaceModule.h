#pragma once

#include "HotfixBusiness/Module/BaseModule.h"
#include "Messages/game/HallEquipMessage.pb.h"
#include "Messages/game/SchemeMessage.pb.h"

#include <map>

namespace Vantor {

class PacketNetBase;

using EquipInfoPtr = std::shared_ptr<EquipInfo>;

struct SchemeDataInfo {
    int index = 1;
};

// The pieces of equipment, worn and waiting, the furnace's requests, and the schemes as the server listed them.
class FurnaceModule final : public BaseModule {
public:
    // Counts a wait of the automatic furnace as under way for as long as it lives.
    struct UnderWay {
        explicit UnderWay(int& count) : count(count) { ++count; }
        UnderWay(const UnderWay&) = delete;
        UnderWay& operator=(const UnderWay&) = delete;
        ~UnderWay() { --count; }
        int& count;
    };

    void OnInit() override;

    void WearEquipRequest(int id, int schemeId);
    void TakeOffEquipRequest(int uid);
    void EquipSellRequest(const std::vector<int>& ids);
    void EquipSellRequest(int id) { EquipSellRequest(std::vector{id}); }
    // Sends nothing while a piece is waiting.
    void OpenChestRequest(int num);
    // Pays one step, or starts the timed upgrade when all are paid.
    void OpenFurnaceUpRequest();
    // `type` is a FurnaceUpLevelSpeedType.
    void FurnaceTimerSpeedRequest(int type, int count);

    // The piece of that kind in the current equipment scheme, or null.
    EquipInfoPtr GetCurrentMapEquipInfo(int type) const;
    int GetCurrentSchemeDataId() const { return currentScheme.index; }
    // Makes an equipment scheme the current one.
    void GetEquipSchemeListItem(int schemeID);
    void AddEquiptScheme(EquipInfoPtr equipInfo, int schemeId);
    // The line-up scheme that this device has in use, as last listed; null when it was not.
    const SchemeData* GetSavedScheme() const;

    // The button of the automatic furnace: opens its form, or stops it.
    void LockAutoFurnace();
    // A chest or sale request is under way, whose reply carries the automatic furnace on. One whose reply was lost
    // with the connection is not.
    bool IsAwaitingReply() const { return m_RepliesDue > 0; }

    bool FurnaceBuyRedUpdate() const;
    bool FurnaceUpLevelRedUpdate() const;
    void FurnaceBuyORUpLevel();

    void EquipListRes(const EquipListResponse& response);
    void SchemeListRes(const SchemeListResponse& response);
    void OpenChestRes(const OpenChestResponse& response);
    // Takes the piece off the waiting list and puts the one that it replaces there.
    void WearEquipRes(const WearEquipResponse& response, const ::WearEquipRequest& request);
    void TakeOffEquipRes(const TakeOffEquipResponse& response);
    void EquipSellRes(const EquipSellResponse& response, const ::EquipSellRequest& request);
    void OpenFurnaceUpRes() {}
    void FurnaceUpLevelSpeedRes();

    // What the last sale brought.
    int getMoney = 0;
    int getExp = 0;
    bool SellFlag = false;        // a sale of all waiting pieces is under way
    bool EuqipNullZiDong = false; // the automatic furnace is on
    int effIndex = -1;            // the slot to flash, from 0

    std::map<int, EquipInfoPtr> mapEquipInfo; // the last full list, by uid
    std::vector<EquipInfoPtr> equipInfoList;  // those that wait to be worn or sold
    std::map<int, std::vector<EquipInfoPtr>> dic_equipSchemeInfo;
    EquipInfoPtr Old;     // what the last wear replaced
    EquipInfoPtr current; // last worn, or chosen in a form
    std::map<int, SchemeData> m_schemeDataDict;
    std::map<int, EquipInfoPtr> currentEquipInfo; // by kind
    SchemeDataInfo currentScheme;
    std::map<int, std::string> dic_mapEquipScheme; // the names of the equipment schemes

private:
    bool RemovePending(int uid);
    // A refused request of the automatic furnace stops it.
    Task<> StopAutoFurnaceIfRefused(Task<PacketNetBase> reply);
    void ContinueAutoFurnace() const;

    int m_RepliesDue = 0;
};

} // namespace Vantor
