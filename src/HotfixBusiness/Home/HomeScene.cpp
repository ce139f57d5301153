#include "HotfixBusiness/Home/HomeScene.h"

#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/AttributeModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"

namespace Vantor::HomeScene {

double Attribute(cfg::EAttributeType type)
{
    return GetModule<AttributeModule>().GetTotalAttribute(type);
}

void ToastNoWood()
{
    UIHelper::Toast(Localize(LanguageKey::Homework_Text_1002));
}

} // namespace Vantor::HomeScene
