#pragma once

#include "Bindings/UIPartner_AttributeCell.h"
#include "HotfixBusiness/Module/PartnerModule.h"

namespace Vantor {

// One line of the breakthrough form: an attribute at the hero's level, and with the stage's reward.
class UIPartner_AttributeCell final : public UIPartner_AttributeCellBindings<Behaviour> {
public:
    // `arg` is the line's place in the hero level's attributes, which match the reward's by position.
    void Hero_BreakthroughAttribute(const cfg::ModifyAttribute& attribute, const HeroInfo& info, int arg);

private:
    void OnCreate() override { GetBindComponents(GetNode()); }
};

// The three buttons of the heroes tab, as its template binds them. Nothing reads them.
struct UIPartnerUnfoldForm {
    Ref<UIButtonSuper> m_Btn_Overview;
    Ref<UIButtonSuper> m_Btn_Recruit;
    Ref<UIButtonSuper> m_Btn_Illustrated;
};

} // namespace Vantor
