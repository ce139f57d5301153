#pragma once

#include "Framework/UI/UIFormLogic.h"

namespace Vantor {

struct Template;

// Makes, places and releases the instances of forms. An application may install one of its own.
class UIFormHelper : public Behaviour {
public:
    virtual Ref<Node> InstantiateUIForm(const std::shared_ptr<const Template>& uiFormAsset);
    // At every open: puts the instance under its group and gives its form. An empty result fails the open.
    virtual Ref<UIFormLogic> CreateUIForm(Ref<Node> uiFormInstance, UIGroup& uiGroup, const UserData& userData);
    virtual void ReleaseUIForm(const std::shared_ptr<const Template>& uiFormAsset, Node& uiFormInstance);
};

// Stands on the node under which the forms of one group lie.
class UIGroupHelper : public Behaviour {
public:
    virtual void SetDepth(int depth) {}
};

} // namespace Vantor
