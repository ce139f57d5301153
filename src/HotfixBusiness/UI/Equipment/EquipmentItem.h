#pragma once

#include "Bindings/EquipmentItem.h"
#include "HotfixBusiness/Module/FurnaceModule.h"

namespace Vantor {

// One slot of worn equipment. Its number is the kind of equipment that it takes.
class EquipmentItem final : public EquipmentItemBindings<Behaviour> {
public:
    // `id` counts the slots from 0.
    void OnInit(int id);
    void SetEquipInfo(int type);
    void SetEquipInfo(EquipInfoPtr info);
    // Shows the button that takes a piece off, or looks for one.
    void SetEquipBianJi(bool flag) { m_Btn_State->SetActive(flag); }
    void EffAnim(bool flag);

private:
    void OnCreate() override;
    void Show(EquipInfoPtr info, std::string_view frame);
    void OnBtn_InfoClick() const;
    void OnBtn_StateClick() const;

    Ref<Image> icon;
    Ref<Label> lvTxt;
    Ref<Node> emptyTxt;
    int UID = 0;
    EquipInfoPtr equInfo;
};

// The slots below a node, which stand in the order of the kinds.
class EquipmentSlots {
public:
    void Init(const Node& host);
    // Shows the current equipment scheme.
    void SetEquipItem() const;
    void SetEquipBianJi(bool flag) const;
    // `index` counts from 0.
    void EffAnim(int index) const { equipmentItemsList.at(index)->EffAnim(true); }
    int Count() const { return static_cast<int>(equipmentItemsList.size()); }

private:
    std::vector<Ref<EquipmentItem>> equipmentItemsList;
};

} // namespace Vantor
