/*
 * Keeps one list of the live framework components, sorted by stage, and drives them from it. A
 * component enters the list in its creation step, is then updated in every framework phase while
 * it runs, and is shut down as the application quits. Lookups by class search the same list.
 */
#include "Framework/Base/FrameworkComponent.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"

#include <algorithm>

namespace Vantor {

// Knows the components, and runs their steps in the order of their stages.
class ComponentRegistry final : public Object {
public:
    ComponentRegistry()
    {
        App().On(FramePhase::Framework).Add(this, &ComponentRegistry::Update);
        App().quitting.Add(this, &ComponentRegistry::Shutdown);
    }

    void Register(FrameworkComponent& component)
    {
        // Clears the entries of destroyed components, since the loop and the sort below
        // dereference every entry.
        std::erase(m_Components, nullptr);
        for (const auto& other : m_Components) {
            // Compares the exact classes, so two different subclasses of one base can both
            // register.
            if (const FrameworkComponent& registered = *other; typeid(registered) == typeid(component)) {
                throw DuplicateKeyError("There is already a " + TypeName(typeid(component)));
            }
        }
        m_Components.emplace_back(component);
        // The stable sort keeps components of one stage in the order they registered.
        std::ranges::stable_sort(m_Components, {}, [](const auto& it) { return it->Stage(); });
    }

    FrameworkComponent* FindIf(bool (*matches)(const FrameworkComponent&)) const
    {
        // With several matches for a base class, the one of the earliest stage wins.
        const auto found = std::ranges::find_if(m_Components, [&](const auto& it) { return it && matches(*it); });
        return found == m_Components.end() ? nullptr : found->Get();
    }

private:
    void Update()
    {
        // A copy, as an update may create components.
        for (const auto& component : std::vector(m_Components)) {
            // Checked when its turn comes, as an earlier update may have destroyed or stopped it.
            // One created during this pass first updates in the next.
            if (component && component->IsRunning()) {
                Guarded([&] { component->OnUpdate(Time::Delta(), Time::UnscaledDelta()); });
            }
        }
    }

    void Shutdown()
    {
        using enum ComponentStage;
        // This order differs from the enum's, so the list is walked once for each stage.
        for (const ComponentStage stage : {StateMachines, Other, Forms, Entities, Timers, Events}) {
            // Latest first, as a component may use those that were there before it.
            for (const auto& component : std::vector(m_Components.rbegin(), m_Components.rend())) {
                if (component && component->Stage() == stage) {
                    Guarded([&] { component->OnShutdown(); });
                }
            }
        }
    }

    std::vector<Ref<FrameworkComponent>> m_Components;
};

void FrameworkComponent::OnCreate()
{
    App().Service<ComponentRegistry>().Register(*this);
}

FrameworkComponent* Components::FindIf(bool (*matches)(const FrameworkComponent&))
{
    return App().Service<ComponentRegistry>().FindIf(matches);
}

} // namespace Vantor
