#pragma once

#include "Engine/Core/FrameTimer.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Signal.h"

#include <array>
#include <memory>
#include <typeindex>
#include <vector>

namespace Vantor {

class Scene;

// The steps of a frame, in order.
enum class FramePhase {
    Input,     // window notices, keys and pointer events
    Physics,   // once per fixed step, after the behaviours' OnFixedStep
    Transfers, // finished loads, transfers and socket notices
    Tweens,
    Framework,  // queued events, timers, state machines, entities and forms
    Navigation, // after the behaviours' OnFrame
    Tasks,      // tasks whose wait is over
    Animation,
    CameraRig, // after the behaviours' OnLateFrame
    Layout,
    Draw,
    EndOfFrame, // followed by the freeing of what was destroyed
};

// The engine's root: the clock, the generator, the scene and the services, driven one frame at a time.
// One exists at a time, and App() gives it.
class Application final {
public:
    Application(const Clock& clock, uint64_t seed);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // Runs one frame. An error in a step is logged and ends only that step.
    void RunFrame();

    // The listeners that make up a phase.
    Signal<>& On(FramePhase phase) { return m_Phases[static_cast<size_t>(phase)]; }

    // The one instance of a subsystem. It is made at first use and destroyed after the scene, latest first.
    template <std::derived_from<Object> T>
    T& Service()
    {
        static Ref<T> instance;
        if (!instance) {
            auto service = std::make_unique<T>();
            instance = service.get();
            m_Services.push_back(std::move(service));
        }
        return *instance;
    }

    // Keeps something alive until the frame ends, so that its owner can drop it while its code may still be running.
    void ReleaseAtEndOfFrame(std::shared_ptr<const void> object) { m_Released.push_back(std::move(object)); }

    // Asks whoever runs the frames to stop.
    void Quit() { m_IsQuitRequested = true; }
    bool IsQuitRequested() const { return m_IsQuitRequested; }
    bool IsShuttingDown() const { return m_IsShuttingDown; }

    // The most frames a second that a window should run.
    int TargetFrameRate() const { return m_TargetFrameRate; }
    void SetTargetFrameRate(int rate);

    Scene& GetScene() { return *m_Scene; }
    FrameTimer& Timer() { return m_Timer; }
    RandomSource& Generator() { return m_Generator; }

    // Raised by the window; true when the application has gained the focus, and when it has gone to the background.
    Signal<bool> focusChanged;
    Signal<bool> pauseChanged;
    // Raised once as the application is destroyed, while everything still stands.
    Signal<> quitting;

private:
    void FreeDestroyed();

    FrameTimer m_Timer;
    RandomSource m_Generator;
    std::array<Signal<>, static_cast<size_t>(FramePhase::EndOfFrame) + 1> m_Phases;
    std::unique_ptr<Scene> m_Scene;
    std::vector<std::unique_ptr<Object>> m_Services;
    std::vector<std::shared_ptr<const void>> m_Released;
    int m_TargetFrameRate = 60;
    bool m_IsQuitRequested = false;
    bool m_IsShuttingDown = false;
};

// The running application. Throws when there is none.
Application& App();

} // namespace Vantor
