#pragma once

#include "Engine/Core/Node.h"

namespace Vantor {

// A component's place in the framework's part of a frame. Shutdown has an order of its own: state machines first,
// then the components without a special place, then forms, entities and at last events.
enum class ComponentStage { Events, Timers, StateMachines, Entities, Forms, Other };

// A service that game code finds by its class. It registers in its creation step, so an override of OnCreate
// calls this one first.
class FrameworkComponent : public Behaviour {
protected:
    void OnCreate() override;

    virtual ComponentStage Stage() const { return ComponentStage::Other; }
    // Once a frame, before the behaviours' OnFrame, with the scaled and the unscaled length of the frame.
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) {}
    // Once, as the application quits, while every component can still be reached.
    virtual void OnShutdown() {}

private:
    friend class ComponentRegistry;
};

// Finds the registered components by class or base class.
namespace Components {

FrameworkComponent* FindIf(bool (*matches)(const FrameworkComponent&));

// Empty when there is none.
template <std::derived_from<FrameworkComponent> T>
Ref<T> Find()
{
    static Ref<T> cached;
    if (!cached) {
        cached = static_cast<T*>(FindIf([](const FrameworkComponent& it) { return !!dynamic_cast<const T*>(&it); }));
    }
    return cached;
}

// Throws when there is none.
template <std::derived_from<FrameworkComponent> T>
T& Get()
{
    return *Find<T>();
}

} // namespace Components
} // namespace Vantor
