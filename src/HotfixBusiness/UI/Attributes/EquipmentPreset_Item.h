#pragma once

#include "Bindings/EquipmentPreset_Item.h"
#include "HotfixCommon/Config/Tables.h"

namespace Vantor {

// A line of an attribute's name and value, for the attribute lists of the hero forms.
class EquipmentPreset_Item final : public EquipmentPreset_ItemBindings<Behaviour> {
public:
    // Binds the texts the first time.
    void OnInit();

    // A hero's level attribute, with from stage 2 on the reward of the stage before at the same place.
    void Hero_LevelAttribute(const cfg::ModifyAttribute* attri, int braekLevel, int arg);
    // An attribute sum.
    void HeroBattleAttributeList(int type, double value);

    // A ratio as "15.50%" in the level list and "15.5%" in the battle list; a plain value as it is.
    static std::string LevelValueText(int type, double value);
    static std::string BattleValueText(int type, double value);

private:
    bool m_IsInit = false;
};

} // namespace Vantor
