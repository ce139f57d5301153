/*
 * Draws one line of the breakthrough form: the hero's own value at its level, and that value with
 * the reward added.
 */
#include "HotfixBusiness/UI/Partner/UIPartner_AttributeCell.h"

#include "HotfixBusiness/UI/Partner/UIPartner_AttributeItem.h"

namespace Vantor {

VANTOR_CLASS(UIPartner_AttributeCell);

void UIPartner_AttributeCell::Hero_BreakthroughAttribute(const cfg::ModifyAttribute& attribute, const HeroInfo& info,
                                                         int arg)
{
    // With 1200 in the level's row and a reward of 300, the line reads 1200, then 1500.
    const double before = GameEntry::Tables().TbHero_Level().Get(info.id(), info.level())->Attri.at(arg).AttributeVal;
    UIPartner_AttributeItem::ShowChange({m_TxtM_Title, m_TxtM_OldNum, m_TxtM_NewNum, m_Img_Icon},
                                        attribute.AttributeType, before, before + attribute.AttributeVal);
}

} // namespace Vantor
