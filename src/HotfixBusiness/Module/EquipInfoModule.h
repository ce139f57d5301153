#pragma once

#include "HotfixBusiness/Module/FurnaceModule.h"
#include "HotfixBusiness/UI/Base/FormArguments.h"

namespace Vantor {

// The settings of the automatic furnace.
struct EquipAutoInfo {
    int Quality = 1;
    int Num = 1;
    bool ConditionOneFlag = true;
    bool ConditionTwoFlag = true;
    bool StopFlag = true;
    std::vector<int> AttributeList;
};

// The change of combat power that wearing a piece brings, as the whole numbers in which the power is shown.
struct PowerChange {
    bool isLoss = false;
    int64_t amount = 0;
};

// Compares and orders pieces of equipment.
class EquipInfoModule final : public BaseModule {
public:
    static constexpr std::string_view KAutoInfoStr = "KEY_EQUIP_AUTO_INFO_STR_3";

    void OnInit() override { InitAutoInfo(); }

    // 0 without a piece, or without such a line.
    static double GetAttrNum(const EquipInfoPtr& equipInfo, int attrType);
    // Better in hit points, attack and defence alike. False when `OldEquip` is null.
    static bool IsAttrGreater(const EquipInfoPtr& equipInfo, const EquipInfoPtr& OldEquip);
    // The worn piece that it would replace, or null.
    static EquipInfoPtr GetOldEquip(const EquipInfoPtr& equipInfo);
    // By quality and then by level, the best first.
    static void SortEquipList(std::vector<EquipInfoPtr>& equipInfos);

    // Whether wearing the first in place of the second, which may be null, raises the combat power.
    static bool CompareToEquipPower(const EquipInfoPtr& equipInfo1, const EquipInfoPtr& equipInfo2);
    // From the power before a swap to the power after it. What does not change the whole number is no loss.
    static PowerChange ChangeOfPower(double before, double after);
    // Takes the lines of one piece out of a list and puts those of another in. Either may be null.
    static void EquipBattle(const EquipInfoPtr& minusItem, const EquipInfoPtr& addItem,
                            std::vector<EquipBallteInfo>& m_equipData);

    EquipAutoInfo AutoInfo;

private:
    void InitAutoInfo();
};

} // namespace Vantor
