#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Signal.h"

#include <string>
#include <vector>

namespace Vantor {

enum class GetComponentFrom { Self, SceneObject, TargetObject };

// Says where the value of an injected field is found.
struct GetComponentAttribute {
    GetComponentFrom ComponentAddress = GetComponentFrom::Self;
    std::string TargetName; // the node to look on, for TargetObject
};

// A Ref field of any behaviour type, with its attribute.
struct InjectedField {
    template <typename T>
    InjectedField(Ref<T>& field, GetComponentAttribute where)
        : attribute(std::move(where)),
          setFromNode([&field](Ref<Node> node) { field = node ? node->Get<T>() : nullptr; }),
          setFromScene([&field] { field = App().GetScene().FindFirst<T>(); })
    {}

    GetComponentAttribute attribute;
    std::function<void(Ref<Node>)> setFromNode;
    std::function<void()> setFromScene;
};

// A behaviour that wants fields filled by GetComponentInjection lists them here.
class Injectable : public Behaviour {
public:
    virtual std::vector<InjectedField> InjectedFields() = 0;
};

template <typename T, typename J>
struct BehaviourHolder {
    T t; // the behaviour being filled
    J j; // all that were found
};

template <typename T, typename J, typename K>
using InjectEvent = Signal<const T&, const J&, const K&>;

// Fills marked fields from the behaviour's own node, from the scene or from a named node. For views and tools that
// do without a binding list; the game does not start it.
class GetComponentInjection {
public:
    using Holder = BehaviourHolder<Ref<Injectable>, std::vector<Ref<Injectable>>>;

    static inline InjectEvent<GetComponentAttribute, InjectedField, Ref<Injectable>> SingleObjectClassifier;
    static inline InjectEvent<GetComponentAttribute, InjectedField, Holder> MultipleObjectClassifier;

    // Each adds its rule, once more at every call, and injects.
    static void InjectScriptReferences();
    static void InjectNamedObjectReferences();
    static void Inject();
};

} // namespace Vantor
