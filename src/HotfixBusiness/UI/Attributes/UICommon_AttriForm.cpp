/*
 * Shows the player's total attributes in three grids, one for each group of lines. OnInit ties the
 * grids to the totals, OnOpen sets their line counts so that cells appear, and OnClose recycles
 * the cells.
 */
#include "Bindings/UICommon_AttriForm.h"

#include "Engine/Core/ClassRegistry.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/AttributeModule.h"
#include "HotfixBusiness/UI/Attributes/AttriItem.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"

namespace Vantor {

// Lists all of the player's attributes.
class UICommon_AttriForm final : public UICommon_AttriFormBindings<UILocalForm> {
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        // The return type must be spelled out: a deduced one would return a copy, and the
        // reference that AttriGrid::Source passes on would dangle. The totals are fetched anew for
        // each line.
        const auto totals = []() -> const AttributeDict& {
            return GetModule<AttributeModule>().GetTotalAttributeDict();
        };
        m_Grids[0].Init(m_HGridV_Base, AttriGrid::Group::Base, totals);
        m_Grids[1].Init(m_HGridV_Advanced, AttriGrid::Group::Advanced, totals);
        m_Grids[2].Init(m_HGridV_Final, AttriGrid::Group::Final, totals);
        m_Btn_Close->onClick.Add(this, &UICommon_AttriForm::Close);
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        std::ranges::for_each(m_Grids, &AttriGrid::Open);
    }

    void OnClose(bool isShutdown, const UserData& userData) override
    {
        UILocalForm::OnClose(isShutdown, userData);
        std::ranges::for_each(m_Grids, &AttriGrid::Close);
    }

    // Held in place by the array, as each grid's callback points back to its AttriGrid.
    std::array<AttriGrid, 3> m_Grids;
};

VANTOR_CLASS(UICommon_AttriForm);

} // namespace Vantor
