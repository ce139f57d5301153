#include "HotfixFramework.Runtime/Dispatcher/MainThreadDispatcherComponent.h"

#include "Engine/Core/ClassRegistry.h"

namespace Vantor {

VANTOR_CLASS(MainThreadDispatcherComponent);

std::atomic<MainThreadDispatcherComponent*> MainThreadDispatcherComponent::s_Instance;

MainThreadDispatcherComponent& MainThreadDispatcherComponent::Instance()
{
    MainThreadDispatcherComponent* instance = s_Instance;
    if (!instance) {
        throw DeadReferenceError("The MainThreadDispatcher object is missing and must be added to the scene");
    }
    return *instance;
}

void MainThreadDispatcherComponent::Enqueue(std::function<void()> action)
{
    const std::scoped_lock lock(m_Lock);
    m_ExecutionQueue.push_back(std::move(action));
}

Task<> MainThreadDispatcherComponent::EnqueueAsync(std::function<void()> action)
{
    TaskSource<> source;
    const Task<> task = source.GetTask();
    // Moved, so that the source's last copy is dropped on the main thread.
    Enqueue([source = std::move(source), action = std::move(action)] {
        try {
            action();
            source.SetResult();
        } catch (...) {
            source.SetError(std::current_exception());
        }
    });
    return task;
}

void MainThreadDispatcherComponent::OnCreate()
{
    FrameworkComponent::OnCreate(); // refuses a second one
    s_Instance = this;
}

void MainThreadDispatcherComponent::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    const std::scoped_lock lock(m_Lock);
    while (!m_ExecutionQueue.empty()) {
        const std::function<void()> action = std::move(m_ExecutionQueue.front());
        m_ExecutionQueue.pop_front();
        action();
    }
}

void MainThreadDispatcherComponent::OnDestroy()
{
    if (s_Instance == this) {
        s_Instance = nullptr;
    }
}

} // namespace Vantor
