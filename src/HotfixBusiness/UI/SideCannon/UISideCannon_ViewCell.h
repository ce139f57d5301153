#pragma once

#include "Bindings/UISideCannon_ViewCell.h"
#include "HotfixBusiness/UI/SideCannon/CannonDisplay.h"

namespace Vantor {

// The plain icon of a cannon, or of the shards that it is merged from.
// Template fields: strSpriteName (the frame when it shows neither).
class UISideCannon_ViewCell final : public UISideCannon_ViewCellBindings<Behaviour> {
public:
    void Load(const Fields& fields) override;

    // With its level, and without.
    void RefreshSideCannonData(const SideCannon& record);
    void RefreshSideCannonData(int id);
    void RefreshSuiPianData(const cfg::Side_Cannon& cannon);

    // As a slot, filled or empty.
    void SetSideCannonInfo(const SideCannon& record) { RefreshSideCannonData(record); }
    void SetSideCannonInfo(int type);

private:
    void OnCreate() override { GetBindComponents(GetNode()); }
    CannonDisplay::Face Face() const { return {m_Btn_Item->Get<Image>(), m_Img_Icon, m_Img_Info, m_Img_InfoJue}; }
    void ShowParts(bool picture, bool badge);

    std::string strSpriteName;
};

} // namespace Vantor
