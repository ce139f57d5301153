#pragma once

#include "Bindings/UIPartner_AttributeItem.h"
#include "HotfixBusiness/Module/PartnerModule.h"
#include "HotfixBusiness/Module/SideCannonModule.h"

namespace Vantor {

// One attribute before and after a change. `arg` is its place in the lists of attributes, which match by position.
class UIPartner_AttributeItem final : public UIPartner_AttributeItemBindings<Behaviour> {
public:
    using Attributes = std::vector<cfg::ModifyAttribute>;

    // The widgets of a line, which the breakthrough form's lines share.
    struct Line {
        Ref<Label> title, before, after;
        Ref<Image> arrow;
    };

    // A ratio as "12.50%", and anything else as a plain number.
    static std::string ValueText(int attributeType, double value);
    // The attribute's name and value, and the value after the change unless there is none.
    static void ShowChange(const Line& line, int attributeType, double before, std::optional<double> after);

    // The hero's level attribute, and that with a stage's reward.
    void Hero_BreakthroughAttribute(const cfg::ModifyAttribute& attribute, const HeroInfo& info, int arg);
    void Hero_UpStageAttribute(const Attributes& attribute, const HeroInfo& info, int arg);

    // The line-up bonus at this star and at the next.
    void Hero_UpStarAttribute(const Attributes& attribute, const HeroInfo& info, int arg);
    void Hero_UpStarAttributes(const Attributes& attribute, int info_id, int info_Star, int arg);

    // A cannon's level; one that is not owned is given by its id.
    void SideConnonLevelRefresh(const SideCannon& side);
    void SideConnonLevelRefresh(int side);
    void InitViewSideCannonByInfo(const cfg::ModifyAttribute& attribute, const cfg::Side_Cannon_Level& level, int arg);

    // One value alone, without a change.
    void ShowValue(int attributeType, double value) { Show(attributeType, value, std::nullopt); }

private:
    void OnCreate() override { GetBindComponents(GetNode()); }
    void Show(std::string title, std::string before, std::optional<std::string> after);
    void Show(int attributeType, double before, std::optional<double> after);
};

} // namespace Vantor
