/*
 * Turns several sources of attributes into one kind of line: a title, the value before a change
 * and, where there is one, the value after it. The hero and cannon methods look up their table
 * rows and pass the figures to one of the two Show overloads, the numeric one going through
 * ShowChange and ValueText. An absent second value stands for the end of a progression and hides
 * the new number with its arrow.
 */
#include "HotfixBusiness/UI/Partner/UIPartner_AttributeItem.h"

#include "HotfixBusiness/Utils/Localize.h"

namespace Vantor {

VANTOR_CLASS(UIPartner_AttributeItem);

std::string UIPartner_AttributeItem::ValueText(int attributeType, double value)
{
    // A nonzero ValueType marks a ratio stored in ten-thousandths: 1250 is divided to 0.125 and
    // reads "12.50%".
    const bool isRatio = GameEntry::Tables().TbAttribute().Get(attributeType).ValueType != 0;
    return isRatio ? ToText(RoundToInt(static_cast<float>(value)) / 10000.0, "#0.00%") : ToText(value);
}

void UIPartner_AttributeItem::Hero_BreakthroughAttribute(const cfg::ModifyAttribute& attribute, const HeroInfo& info,
                                                         int arg)
{
    const double before = GameEntry::Tables().TbHero_Level().Get(info.id(), info.level())->Attri.at(arg).AttributeVal;
    Show(attribute.AttributeType, before, before + attribute.AttributeVal);
}

void UIPartner_AttributeItem::Hero_UpStageAttribute(const Attributes& attribute, const HeroInfo& info, int arg)
{
    // A negative place leaves the line as it was.
    if (arg >= 0) {
        Hero_BreakthroughAttribute(attribute.at(arg), info, arg);
    }
}

void UIPartner_AttributeItem::Hero_UpStarAttribute(const Attributes& attribute, const HeroInfo& info, int arg)
{
    Hero_UpStarAttributes(attribute, info.id(), info.star(), arg);
}

void UIPartner_AttributeItem::Hero_UpStarAttributes(const Attributes& attribute, int info_id, int info_Star, int arg)
{
    // Past the last star there is no row, so the lookup is tested before its effect is read.
    const auto next = GameEntry::Tables().TbHero_Star().Get(info_id, info_Star + 1);
    Show(attribute.at(arg).AttributeType, attribute.at(arg).AttributeVal,
         next ? std::optional(next->DeploymentEffect.at(arg).AttributeVal) : std::nullopt);
}

void UIPartner_AttributeItem::SideConnonLevelRefresh(const SideCannon& side)
{
    // A LevelNum of 0 marks the cannon's last level.
    const bool isLast = GameEntry::Tables().TbSide_Cannon_Level().Get(side.id(), side.level())->LevelNum == 0;
    Show(Localize(LanguageKey::Side_Cannon_Text10043), ToText(side.level()),
         isLast ? std::nullopt : std::optional(ToText(side.level() + 1)));
}

void UIPartner_AttributeItem::SideConnonLevelRefresh(int side)
{
    // A cannon that is not owned reads as a step from level 0 to 1, whatever its id.
    Show(Localize(LanguageKey::Side_Cannon_Text10043), "0", "1");
}

void UIPartner_AttributeItem::InitViewSideCannonByInfo(const cfg::ModifyAttribute& attribute,
                                                       const cfg::Side_Cannon_Level& level, int arg)
{
    const auto next = GameEntry::Tables().TbSide_Cannon_Level().Get(level.TypeID, level.Level + 1);
    // The next row is read only while LevelNum is not 0, so each such level needs a following row
    // with as many attributes.
    Show(attribute.AttributeType, attribute.AttributeVal,
         level.LevelNum != 0 ? std::optional(next->Attri.at(arg).AttributeVal) : std::nullopt);
}

void UIPartner_AttributeItem::ShowChange(const Line& line, int attributeType, double before,
                                         std::optional<double> after)
{
    line.title->SetText(Localize(GameEntry::Tables().TbAttribute().Get(attributeType).Name));
    line.before->SetText(ValueText(attributeType, before));
    line.after->SetText(after ? ValueText(attributeType, *after) : "");
    // Set on both paths, so a line that is filled again gets its number and arrow back.
    line.after->SetActive(after.has_value());
    line.arrow->SetActive(after.has_value());
}

void UIPartner_AttributeItem::Show(int attributeType, double before, std::optional<double> after)
{
    ShowChange({m_TxtM_Title, m_TxtM_OldNum, m_TxtM_NewNum, m_Img_Icon}, attributeType, before, after);
}

void UIPartner_AttributeItem::Show(std::string title, std::string before, std::optional<std::string> after)
{
    m_TxtM_Title->SetText(std::move(title));
    m_TxtM_OldNum->SetText(std::move(before));
    m_TxtM_NewNum->SetText(after.value_or(""));
    m_TxtM_NewNum->SetActive(after.has_value());
    m_Img_Icon->SetActive(after.has_value());
}

} // namespace Vantor
