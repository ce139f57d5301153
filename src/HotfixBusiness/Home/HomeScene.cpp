#include "HotfixBusiness/Home/HomeScene.h"

#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/AttributeModule.h"
#include "HotfixBusiness/Procedure/SceneProcedure.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Main/UIMainForm.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor::HomeScene {

double Attribute(cfg::EAttributeType type)
{
    return GetModule<AttributeModule>().GetTotalAttribute(type);
}

// The field and the building spots ask for wood every second while the captain stands there without any. They ask it
// of somebody looking at the village: over a page, a form or a guide's word the village is out of sight, and the word,
// said again before it fades, would stay over their buttons for as long as the captain stands there. Once the village
// is left, it fades out of sight: the word would come after the player into the scene that follows.
bool ToastNoWood(bool storeSpent)
{
    const Ref<UIMainForm> main = UIMainForm::Find();
    const bool villageInSight = UIExtension::HasUIForm(UIFormId::UIHomeForm) && UIHelper::OnlyMainForm() &&
                                !(main && main->SubForm()) && !SceneProcedure::IsLeavingScene();
    if (villageInSight) {
        UIHelper::Toast(Localize(storeSpent ? LanguageKey::Home_NoWoodStored : LanguageKey::Homework_Text_1002));
    }
    return villageInSight;
}

} // namespace Vantor::HomeScene
