/*
 * Keeps a behaviour's running state in step with its own flags and its node, and calls the hooks
 * that a subclass overrides. Enabling and destroying both end in RefreshRunning, which calls
 * OnEnable or OnDisable only when the state has really changed. The step callbacks here mark their
 * own step as unused, so a step that a subclass overrides keeps its bit clear.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Node.h"
#include "Engine/Core/Scene.h"

#include <utility>

namespace Vantor {

Node& Behaviour::ThrowWithoutNode()
{
    throw DeadReferenceError("The behaviour is not on a node");
}

void Behaviour::SetActive(bool active) const
{
    GetNode().SetActive(active);
}

bool Behaviour::IsActive() const
{
    return GetNode().IsActive();
}

void Behaviour::SetEnabled(bool enabled)
{
    m_IsEnabled = enabled;
    RefreshRunning();
}

void Behaviour::Destroy()
{
    if (!std::exchange(m_IsDestroyed, true)) {
        // The exchange above makes a second Destroy do nothing, so a behaviour enters this list
        // once.
        App().GetScene().m_DestroyedBehaviours.push_back(Ref<Behaviour>::Lasting(this));
        RefreshRunning();
    }
}

Routine Behaviour::Repeat(Seconds interval, std::function<void()> action)
{
    for (;;) {
        // The action comes before the wait, so its first run is not delayed by the interval. One
        // that throws is logged and repeated all the same.
        Guarded(action);
        co_await Delay(interval);
    }
}

void Behaviour::Load(const Fields& fields)
{
    fields.Read("enabled", m_IsEnabled);
}

void Behaviour::Sleep()
{
    for (const Scene::Step step : Scene::kSteps) {
        m_UnusedSteps |= Scene::BitOf(step);
    }
}

void Behaviour::Wake()
{
    // With the bits cleared, callbacks that are not overridden set theirs again when they are next
    // called.
    m_UnusedSteps = 0;
    if (m_IsRunning) {
        App().GetScene().Enlist(*this);
    }
}

void Behaviour::OnFixedStep()
{
    m_UnusedSteps |= Scene::BitOf(Scene::Step::Fixed);
}

void Behaviour::OnFrame()
{
    m_UnusedSteps |= Scene::BitOf(Scene::Step::Frame);
}

void Behaviour::OnLateFrame()
{
    m_UnusedSteps |= Scene::BitOf(Scene::Step::Late);
}

void Behaviour::Create()
{
    if (!m_IsCreated) {
        Guarded([this] { OnCreate(); });
        // Set only after OnCreate has ended, even by an exception. Until then RefreshRunning finds
        // that the behaviour should not run, so a SetEnabled inside OnCreate does not lead to
        // OnEnable.
        m_IsCreated = true;
    }
}

// Compares with the present state, not with the change that led here: an earlier callback may have undone that.
void Behaviour::RefreshRunning()
{
    const bool shouldRun = m_IsCreated && m_IsEnabled && !m_IsDestroyed && m_Node->IsActiveInHierarchy();
    // The new state is stored before the callbacks below, so one that leads back here compares
    // with it and is not repeated.
    if (std::exchange(m_IsRunning, shouldRun) == shouldRun) {
        return;
    }
    if (shouldRun) {
        App().GetScene().Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

} // namespace Vantor
