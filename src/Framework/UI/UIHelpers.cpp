/*
 * Default ways to make, place and release a form's node. Placing it under the group helper's node
 * happens at every open, since a pooled instance may come back.
 */
#include "Framework/UI/UIHelpers.h"

#include "Engine/Assets/Template.h"
#include "Framework/UI/UIGroup.h"

namespace Vantor {

Ref<Node> UIFormHelper::InstantiateUIForm(const std::shared_ptr<const Template>& uiFormAsset)
{
    return Instantiate(*uiFormAsset);
}

Ref<UIFormLogic> UIFormHelper::CreateUIForm(Ref<Node> uiFormInstance, UIGroup& uiGroup, const UserData& userData)
{
    // False asks the node not to keep its world placement.
    uiFormInstance->SetParent(uiGroup.Helper().GetNode(), false);
    return uiFormInstance->Get<UIFormLogic>();
}

void UIFormHelper::ReleaseUIForm(const std::shared_ptr<const Template>& uiFormAsset, Node& uiFormInstance)
{
    uiFormInstance.Destroy();
}

} // namespace Vantor
