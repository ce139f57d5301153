#include "Bindings/UIEquipDetailInfoForm.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/UI/Base/QualityFamily.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/Equipment/EquipViews.h"

namespace Vantor {
namespace {

// The form's size and the place of its divider and advanced lines, by the number of advanced and base lines. The
// lowest line keeps 40 clear of the frame's lower edge.
struct DetailLayout {
    int advanced, base;
    std::optional<float> height, dividerY, advancedY;
    std::optional<bool> divider;
};

constexpr std::array kLayouts = {
    DetailLayout{2, 4, 514, -77, 0, true},  DetailLayout{2, 3, 464, -30, 50, true},
    DetailLayout{1, 4, 446, -77, 0, true},  DetailLayout{1, 3, 396, -30, 50, true},
    DetailLayout{0, 4, 348, {}, {}, false}, DetailLayout{0, 3, 304, {}, {}, false},
};

// Fills the first lines with the attributes and hides the rest; with more attributes than lines, fills them all.
void FillLines(const std::vector<Ref<UIEquipDetailInfo_ItemCell>>& lines, const std::vector<EquipAttr>& attrs)
{
    const bool fits = attrs.size() <= lines.size();
    for (size_t k = 0; k < lines.size(); ++k) {
        if (k < attrs.size()) {
            lines[k]->InitView(attrs[k]);
        }
        if (fits) {
            lines[k]->Show(k < attrs.size());
        }
    }
}

} // namespace

// The lines of one worn piece. It is opened with the EquipInfo.
class UIEquipDetailInfoForm final : public UIEquipDetailInfoFormBindings<UILocalForm> {
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        list_ItemCell = m_Rect_JiChu->GetAllInChildren<UIEquipDetailInfo_ItemCell>();
        list_ItemCellGaoJi = m_Rect_GaoJi->GetAllInChildren<UIEquipDetailInfo_ItemCell>();
        equipItem = GetNode().GetInChildren<UIEquipInfo_UIEquipItem>(Search::IncludeInactive);
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        // Opened without a piece, it keeps what it showed last.
        if (const EquipInfoPtr info = userData.As<EquipInfo>()) {
            InitView(*info, info);
        }
    }

    void InitView(const EquipInfo& info, const EquipInfoPtr& shared)
    {
        equipItem->OnInit();
        equipItem->RefreshView(shared);
        const cfg::Tables& tables = GameEntry::Tables();
        m_TxtM_Name->SetText(Localize(tables.TbItem_Equip().Get(info.cfgid()).Name));
        const auto quality = tables.TbQuality().Get(info.quality(), QualityFamily::kItem);
        m_TxtM_Quatity->SetText("[" + (quality ? Localize(quality->Name) : std::string()) + "]");
        UITextExtension::SetQualityColor(m_TxtM_Name, info.quality());
        UITextExtension::SetQualityColor(m_TxtM_Quatity, info.quality());

        std::vector<EquipAttr> base;
        std::vector<EquipAttr> advanced;
        for (const EquipAttr& attr : info.mapattr()) {
            (tables.TbAttribute().Get(attr.type()).ValueType == 1 ? advanced : base).push_back(attr);
        }
        if (info.mapattr().empty()) {
            return;
        }
        Layout(static_cast<int>(advanced.size()), static_cast<int>(base.size()));
        FillLines(list_ItemCell, base);
        FillLines(list_ItemCellGaoJi, advanced);
    }

    void Layout(int advanced, int base)
    {
        const auto found = std::ranges::find_if(
            kLayouts, [&](const DetailLayout& row) { return row.advanced == advanced && row.base == base; });
        if (found == kLayouts.end()) {
            // Other counts keep the last layout; any advanced line still needs its divider.
            if (advanced == 1 || advanced == 2) {
                m_Rect_Fen->SetActive(true);
            }
            return;
        }
        if (found->height) {
            m_Rect_Bg->SetSize(kVertical, *found->height);
        }
        if (found->divider) {
            m_Rect_Fen->SetActive(*found->divider);
        }
        if (found->dividerY) {
            m_Rect_Fen->SetAnchoredPosition({0, *found->dividerY});
        }
        if (found->advancedY) {
            m_Rect_GaoJi->SetAnchoredPosition({0, *found->advancedY});
        }
    }

    std::vector<Ref<UIEquipDetailInfo_ItemCell>> list_ItemCell;
    std::vector<Ref<UIEquipDetailInfo_ItemCell>> list_ItemCellGaoJi;
    Ref<UIEquipInfo_UIEquipItem> equipItem;
};

VANTOR_CLASS(UIEquipDetailInfoForm);

} // namespace Vantor
