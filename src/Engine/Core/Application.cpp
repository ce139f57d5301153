/*
 * Holds the one running application, drives its frames and takes it down in order. RunFrame
 * alternates between the scene's steps and the listeners of each phase, and frees destroyed things
 * only at the end, so that they outlast the code that still uses them in that frame.
 */
#include "Engine/Core/Application.h"

#include "Engine/Core/Scene.h"
#include "Engine/Core/Task.h"

#include <algorithm>
#include <utility>

namespace Vantor {
namespace {

Application* g_Current = nullptr;

} // namespace

Application& App()
{
    if (!g_Current) {
        throw Error("No application is running");
    }
    return *g_Current;
}

Application::Application(const Clock& clock, uint64_t seed)
    : m_Timer(clock), m_Generator(seed), m_Scene(std::make_unique<Scene>())
{
    if (g_Current) {
        throw Error("An application is already running");
    }
    // Set only once nothing more can throw, so a refused second application leaves the first in
    // place. App() still throws while the members are being built.
    g_Current = this;
}

Application::~Application()
{
    m_IsShuttingDown = true;
    quitting.CallGuarded();
    Detail::TaskState::CancelEveryCoroutine();
    m_Scene->DestroyAll();
    FreeDestroyed();
    while (!m_Services.empty()) {
        // Taken out first: a service may ask for another as it goes.
        std::unique_ptr<Object> last = std::move(m_Services.back());
        m_Services.pop_back();
        last.reset();
        FreeDestroyed();
    }
    // Services may have left coroutines behind as they went. The pointer is cleared after this,
    // since destructors run above may still call App().
    Detail::TaskState::CancelEveryCoroutine();
    g_Current = nullptr;
}

void Application::SetTargetFrameRate(int rate)
{
    // Timers that count whole milliseconds stand still when frames get shorter than one.
    constexpr int kHighestRate = 240;
    m_TargetFrameRate = rate > 0 ? std::min(rate, kHighestRate) : kHighestRate;
}

void Application::RunFrame()
{
    const auto run = [this](FramePhase phase) { On(phase).CallGuarded(); };

    m_Timer.BeginFrame();
    run(FramePhase::Input);
    // Runs no, one or several fixed steps, as the timer decides.
    while (m_Timer.TakeFixedStep()) {
        m_Scene->Run(Scene::Step::Fixed);
        run(FramePhase::Physics);
    }
    run(FramePhase::Transfers);
    run(FramePhase::Tweens);
    run(FramePhase::Framework);
    m_Scene->Run(Scene::Step::Frame);
    run(FramePhase::Navigation);
    run(FramePhase::Tasks);
    run(FramePhase::Animation);
    m_Scene->Run(Scene::Step::Late);
    run(FramePhase::CameraRig);
    run(FramePhase::Layout);
    run(FramePhase::Draw);
    run(FramePhase::EndOfFrame);
    FreeDestroyed();
}

void Application::FreeDestroyed()
{
    // Freeing one thing may destroy another.
    while (m_Scene->FreeDestroyed() || !m_Released.empty()) {
        // The list is swapped for an empty one before its objects go, so a destructor can release
        // more; the loop then picks that up.
        std::exchange(m_Released, {});
    }
}

} // namespace Vantor
