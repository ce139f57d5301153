#pragma once

#include "Bindings/UISuppliesBox_MainForm.h"
#include "HotfixBusiness/UI/Base/UISubView.h"

#include <vector>

namespace Vantor {

class UISuppliesBox_BoxCell;
class UISuppliesBox_OpenBox;

// The boxes page: the level that all kinds share, a cell for each kind, and the opener of the chosen one.
class UISuppliesBox_MainForm final : public UISuppliesBox_MainFormBindings<UISubView> {
public:
    // The kind whose odds the levels form shows.
    static constexpr int kOddsKind = 103;

    // Draws the shared experience as a bar with its text.
    static void ShowExperience(Image& bar, Label& text);

    void SetBattleBoxIndex(int index);

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;

private:
    void OnRegisterEvent() override;
    void RefreshShowData();
    void RefreshShowLevelExp();
    void Step(int by);

    std::vector<Ref<UISuppliesBox_BoxCell>> m_Cells;
    Ref<UISuppliesBox_OpenBox> m_Opener;
    int BoxIndex = 0;
};

} // namespace Vantor
