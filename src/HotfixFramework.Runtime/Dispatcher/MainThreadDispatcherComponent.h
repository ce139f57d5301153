#pragma once

#include "Framework/Base/FrameworkComponent.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace Vantor {

// Runs on the main thread, in its next update, what any thread hands to it.
class MainThreadDispatcherComponent final : public FrameworkComponent {
public:
    // Unlike the component registry, these two may be used from any thread. Instance throws while there is none.
    static bool Exists() { return s_Instance != nullptr; }
    static MainThreadDispatcherComponent& Instance();

    // For a routine, enqueue the call that starts it. An action that fails leaves the rest to the next frame.
    void Enqueue(std::function<void()> action);
    // The task ends as the action does. Like every task, it may be awaited only on the main thread.
    Task<> EnqueueAsync(std::function<void()> action);

private:
    void OnCreate() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnDestroy() override;

    static std::atomic<MainThreadDispatcherComponent*> s_Instance;

    std::recursive_mutex m_Lock;
    std::deque<std::function<void()>> m_ExecutionQueue;
};

} // namespace Vantor
