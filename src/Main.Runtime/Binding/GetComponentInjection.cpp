/*
 * Fills the fields listed by the scene's Injectable behaviours. Rules are kept in two static
 * signals, and Inject sends each field through both, so a rule added by an earlier call takes part
 * again.
 */
#include "Main.Runtime/Binding/GetComponentInjection.h"

namespace Vantor {

void GetComponentInjection::InjectScriptReferences()
{
    // Covers Self and SceneObject; a TargetObject field passes through unchanged and waits for the
    // rule on the other signal.
    SingleObjectClassifier.Add(nullptr, [](const auto& attribute, const auto& field, const auto& behaviour) {
        if (attribute.ComponentAddress == GetComponentFrom::Self) {
            field.setFromNode(behaviour->GetNode());
        } else if (attribute.ComponentAddress == GetComponentFrom::SceneObject) {
            field.setFromScene();
        }
    });
    Inject();
}

void GetComponentInjection::InjectNamedObjectReferences()
{
    MultipleObjectClassifier.Add(nullptr, [](const auto& attribute, const auto& field, const Holder&) {
        if (attribute.ComponentAddress == GetComponentFrom::TargetObject) {
            field.setFromNode(App().GetScene().Find(attribute.TargetName));
        }
    });
    Inject();
}

void GetComponentInjection::Inject()
{
    const std::vector<Ref<Injectable>> all = App().GetScene().FindAll<Injectable>();
    for (const Ref<Injectable>& behaviour : all) {
        // The list is built anew, but its setters hold references to the behaviour's real fields.
        for (const InjectedField& field : behaviour->InjectedFields()) {
            SingleObjectClassifier(field.attribute, field, behaviour);
            MultipleObjectClassifier(field.attribute, field, {behaviour, all});
        }
    }
}

} // namespace Vantor
