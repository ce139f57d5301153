#pragma once

#include "Bindings/UIEquipDetailInfo_ItemCell.h"
#include "Bindings/UIEquipInfo_Attributes.h"
#include "Bindings/UIEquipInfo_CompareItem.h"
#include "Bindings/UIEquipInfo_UIEquipItem.h"
#include "HotfixBusiness/Module/FurnaceModule.h"
#include "HotfixBusiness/Module/PartnerModule.h"

namespace Vantor {

// The number of an attribute line as the player reads it: a percentage for a ratio, else the plain value.
std::string EquipAttrText(const cfg::Attribute& row, double value);

// A piece in its quality frame, with its level, an arrow when it beats the worn piece of its kind, and a mask. A tap
// opens the piece's replace form.
class UIEquipInfo_UIEquipItem final : public UIEquipInfo_UIEquipItemBindings<Behaviour> {
public:
    void OnInit();
    void RefreshView(const EquipInfoPtr& equipInfo) { InitView(equipInfo, false, false, -1); }
    // With `flag`, a piece of another kind than `type` is masked.
    void InitViewByWare(const EquipInfoPtr& equipInfo, bool flag, int type);
    void InitView(const EquipInfoPtr& equipInfo, bool showArrow, bool maskShow, int maskType);

    // Shows what a hero's rebirth gives back, as counts that cannot be tapped.
    void HeroInfoCoin(const HeroInfo& t_hero);
    void HeroInfoShi(const HeroInfo& t_hero);
    static int64_t LevelRefund(const HeroInfo& t_hero);
    static int64_t StageRefund(const HeroInfo& t_hero);

private:
    void Btn_ItemEvent();
    void ShowMaterial(int itemId, int64_t count);

    std::string m_EquipIcon;
    int m_Quality = -1;
    EquipInfoPtr equip;
    bool m_IsInit = false;
};

// One line of the detail form.
class UIEquipDetailInfo_ItemCell final : public UIEquipDetailInfo_ItemCellBindings<Behaviour> {
public:
    void InitView(const EquipAttr& attr);
    void Show(bool show) { GetNode().SetActive(show); }

private:
    void OnCreate() override { GetBindComponents(GetNode()); }
};

// One line of a compare panel, with an arrow on the three base stats where they differ from the worn piece.
class UIEquipInfo_Attributes final : public UIEquipInfo_AttributesBindings<Behaviour> {
public:
    void OnInit();
    void InitView(const EquipAttr& attr, const EquipInfoPtr& oldEquipInfo);
    void Show(bool show) { GetNode().SetActive(show); }

private:
    bool m_IsInit = false;
};

enum class ECompareItemType { Old = 0, New = 1 };

// One side of the replace form: the worn piece (Old), or the candidate (New) with the change of combat power that
// wearing it would bring. Template field: itemType (Old or New).
class UIEquipInfo_CompareItem final : public UIEquipInfo_CompareItemBindings<Behaviour> {
public:
    void Load(const Fields& fields) override;
    void OnInit();
    void RefreshView(const EquipInfoPtr& info);
    void OnClose() {}
    // The height that holds what the panel shows after RefreshView: its head, its basic lines and, when it has them,
    // its advanced lines with those lost below them.
    float FittingHeight() const;

    ECompareItemType ItemType = ECompareItemType::New;

private:
    void ShowPowerChange(const EquipInfoPtr& info, const EquipInfoPtr& worn);
    Ref<RecyclingCell> OnGetAttriItem(int index) { return LineOf(*m_VGridV_FoundationsList, jiChuAttrs, index); }
    Ref<RecyclingCell> OnGetGaoJiItem(int index) { return LineOf(*m_VGridV_GaoJisList, gaoJiAttrs, index); }
    Ref<RecyclingCell> LineOf(RecyclingGrid& grid, const std::vector<EquipAttr>& attrs, int index) const;
    void ShowLost(const EquipInfoPtr& info, const EquipInfoPtr& worn);

    Ref<UIEquipInfo_UIEquipItem> m_EquipItem;
    std::vector<EquipAttr> jiChuAttrs;
    std::vector<EquipAttr> gaoJiAttrs;
    EquipInfoPtr OldEquipAttrs;
    Ref<RectNode> m_Lost; // the lines that the worn piece has beyond the candidate
    float m_LostTop = 0;
    bool m_IsInit = false;
};

} // namespace Vantor
