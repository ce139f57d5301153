// What the heroes add to the player's attributes: those of the line-up, and those that owned heroes give.

#include "Bindings/UIPartner_BattleAttributeForm.h"
#include "Bindings/HeroAttriItem.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/AttributeModule.h"
#include "HotfixBusiness/UI/Attributes/AttriItem.h"
#include "HotfixBusiness/UI/Attributes/EquipmentPreset_Item.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/Base/UISubView.h"
#include "HotfixBusiness/UI/Partner/UIPartner_AttributeItem.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixCommon/Utility/TransformExtension.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {

// One line of the line-up's attributes. A grid opens it with an AttriItemData.
class HeroAttriItem final : public HeroAttriItemBindings<UISubView> {
public:
    // The value of the line `attriType` among `values`. A line of the line-up's own six keys, and the attack speed
    // that a hero adds beside them, reads the bonus so; any other, such as the combo that a hero's stars add, reads as
    // the attribute form reads it, for a line that names an attribute and shows no value of it tells the player
    // nothing.
    static std::string ValueText(std::string_view attriType, const std::map<cfg::EAttributeType, double>& values)
    {
        using enum cfg::EAttributeType;
        static const std::map<std::string_view, std::pair<cfg::EAttributeType, bool>> lines = {
            {"1_Hp", {Hp, false}},
            {"1_Atk", {Atk, false}},
            {"1_Def", {Def, false}},
            {"2_HpAdd", {HpAdd, true}},
            {"2_AtkAdd", {AtkAdd, true}},
            {"2_DefAdd", {DefAdd, true}},
            {"2_AtkSpeedAdd", {AtkSpeedAdd, true}},
        };
        const auto line = lines.find(attriType);
        if (line == lines.end()) {
            return AttriItem::GetValByType(attriType, values);
        }
        const auto value = values.find(line->second.first);
        const double number = value == values.end() ? 0 : value->second;
        constexpr double kWhole = 10000;
        return line->second.second ? Format("{0}%", number / kWhole * 100) : UIHelper::ToUnitString(number, true);
    }

    void OnOpen(const UserData& userData) override
    {
        UISubView::OnOpen(userData);
        m_AttriData = userData.Get<AttriItemData>();
        m_TxtM_Attri->SetText(Localize(m_AttriData.Cfg->AttriName));
        m_TxtM_Val->SetText(ValueText(m_AttriData.Cfg->AttriType, *m_AttriData.m_ShowAttribute));
        const bool hasTip = !m_AttriData.Cfg->AttriDesc.empty();
        m_TxtM_Attri->EditStyle().underline = hasTip;
        m_Btn_View->SetActive(hasTip);
    }

private:
    void OnCreate() override
    {
        UISubView::OnCreate();
        m_Btn_View->onClick.Add(this, &HeroAttriItem::OnView);
    }

    void OnView() const
    {
        if (const std::string& key = m_AttriData.Cfg->AttriDesc; !key.empty()) {
            UIExtension::OpenUIForm(UIFormId::UICommon_InfoTipForm,
                                    Pooled(InfoTipData{m_Btn_View->GetRect(), Localize(key)}));
        }
    }

    AttriItemData m_AttriData;
};

// The attributes of the line-up, split into base and advanced, and those of owned heroes.
class UIPartner_BattleAttributeForm final : public UIPartner_BattleAttributeFormBindings<UILocalForm> {
    using Line = cfg::RowPtr<cfg::Attribute_UIDesc>;

    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        for (const auto& [grid, lines] :
             {std::pair{m_HGridV_Base, &m_BaseAttriList}, std::pair{m_HGridV_Advanced, &m_AdvanceAttriList}}) {
            grid->Init(0, [this, grid, lines](int index) -> Ref<RecyclingCell> {
                return grid->NewCell("HeroAttriItem", AttriItemData{lines->at(index), m_ShowAttribute});
            });
        }
        m_VGridV_PossessAttri->Init(0, [this](int index) -> Ref<RecyclingCell> {
            RecyclingCell& cell = m_VGridV_PossessAttri->NewCell("EquipmentPreset_Item");
            const AttributeData& entry = dict_Possess.at(index);
            const Ref<EquipmentPreset_Item> line = cell.Get<EquipmentPreset_Item>();
            line->OnInit();
            line->HeroBattleAttributeList(entry.attributetype(), entry.value());
            return cell;
        });
        m_Btn_Close->onClick.Add(this, &UIPartner_BattleAttributeForm::Close);
        TakeBattleList();
        BuildLines();
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        const AttributeModule& attributes = GetModule<AttributeModule>();
        TakeBattleList();
        const auto* owned = attributes.GetSourceAttributeList(AttributeSourceType::AST_Hero);
        dict_Possess = owned ? *owned : std::vector<AttributeData>{};
        m_ShowAttribute =
            std::make_shared<const std::map<cfg::EAttributeType, double>>(attributes.GetHeroBattleAttributeDict());
        m_HGridV_Base->SetCount(static_cast<int>(m_BaseAttriList.size()));
        m_HGridV_Advanced->SetCount(static_cast<int>(m_AdvanceAttriList.size()));
        m_VGridV_PossessAttri->SetCount(static_cast<int>(dict_Possess.size()));
        FitPanels();
    }

    // Each box as high as its lines, three rows at most (more scroll), one below the other, and the window around them:
    // no box stands half empty.
    void FitPanels()
    {
        constexpr int kMostRows = 3;
        // A box holds its title above its rows, and this room besides.
        constexpr float kRoomAroundRows = 48;
        constexpr float kRowPitch = 54;
        constexpr float kGapBetweenBoxes = 12;
        // The window's frame and ribbon around its body.
        constexpr float kWindowFrame = 120;
        using TransformExtension::FindChildComponent;
        const Ref<RectNode> window = FindChildComponent<RectNode>(GetNode(), "Main");
        float top = 0;
        for (const auto& [name, lines, columns] : {std::tuple{"Main/Body/Base", m_BaseAttriList.size(), 2},
                                                   {"Main/Body/Advanced", m_AdvanceAttriList.size(), 2},
                                                   {"Main/Body/Owned", dict_Possess.size(), 1}}) {
            const Ref<RectNode> box = FindChildComponent<RectNode>(GetNode(), name);
            if (!box || !window) {
                return;
            }
            const int rows = std::clamp((static_cast<int>(lines) + columns - 1) / columns, 1, kMostRows);
            box->SetHeight(kRoomAroundRows + rows * kRowPitch);
            box->SetAnchoredPosition({box->AnchoredPosition().x, -top});
            top += box->Height() + kGapBetweenBoxes;
        }
        window->SetHeight(top - kGapBetweenBoxes + kWindowFrame);
    }

    void OnClose(bool isShutdown, const UserData& userData) override
    {
        UILocalForm::OnClose(isShutdown, userData);
        for (const Ref<RecyclingGrid>& grid : {m_HGridV_Base, m_HGridV_Advanced, m_VGridV_PossessAttri}) {
            grid->RecycleAll();
        }
    }

    // The line-up's list, or without one the six attributes that it always shows.
    void TakeBattleList()
    {
        if (const auto* battle =
                GetModule<AttributeModule>().GetSourceAttributeList(AttributeSourceType::AST_HeroBattle)) {
            dict_Battle = *battle;
            return;
        }
        dict_Battle.clear();
        for (const int type : {10001, 10002, 10003, 10101, 10103, 10106}) {
            AttributeData entry;
            entry.set_attributetype(type);
            entry.set_value(0);
            dict_Battle.push_back(entry);
        }
    }

    // The display lines of groups 1 and 2 whose attribute the line-up has.
    void BuildLines()
    {
        const cfg::Tables& tables = GameEntry::Tables();
        const auto isInBattle = [&](std::string_view name) {
            return std::ranges::any_of(dict_Battle, [&](const AttributeData& entry) {
                const auto row = tables.TbAttribute().GetOrDefault(entry.attributetype());
                return row && cfg::ToString(row->AttributeType) == name;
            });
        };
        for (const cfg::Attribute_UIDesc& row : tables.TbAttribute_UIDesc().DataList()) {
            const size_t split = row.AttriType.find('_');
            if (split == std::string::npos) {
                continue;
            }
            const std::optional<int> group = TryParse<int>(std::string_view(row.AttriType).substr(0, split));
            std::vector<Line>* lines = group == 1 ? &m_BaseAttriList : group == 2 ? &m_AdvanceAttriList : nullptr;
            if (lines && isInBattle(std::string_view(row.AttriType).substr(split + 1))) {
                lines->push_back(tables.TbAttribute_UIDesc().GetOrDefault(row.AttriType));
            }
        }
        for (std::vector<Line>* lines : {&m_BaseAttriList, &m_AdvanceAttriList}) {
            std::ranges::stable_sort(*lines, {}, [](const Line& line) { return line->Sort; });
        }
    }

    std::vector<AttributeData> dict_Battle;
    std::vector<AttributeData> dict_Possess;
    std::vector<Line> m_BaseAttriList;
    std::vector<Line> m_AdvanceAttriList;
    std::shared_ptr<const std::map<cfg::EAttributeType, double>> m_ShowAttribute;
};

VANTOR_CLASS(HeroAttriItem);
VANTOR_CLASS(UIPartner_BattleAttributeForm);

} // namespace Vantor
