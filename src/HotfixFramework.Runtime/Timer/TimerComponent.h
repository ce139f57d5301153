#pragma once

#include "Engine/Core/UserData.h"
#include "Framework/Base/FrameworkComponent.h"
#include "HotfixFramework.Runtime/Timer/MultiMap.h"
#include "HotfixFramework.Runtime/Timer/TimerCancellationToken.h"

#include <set>

namespace Vantor {

namespace TimerTimeUtility {
// The wall clock, in milliseconds since 1970.
int64_t Now();
} // namespace TimerTimeUtility

// Timers on the wall clock, which neither the time scale nor a pause holds up.
//
//     m_Ticker = GameEntry::Timer().AddRepeatedTimer(this, 1s, TimerComponent::kEndless, [this] { Redraw(); });
//
// A timer ends when its owner is destroyed, but not when that is hidden or closed; one without an owner stays.
// Callbacks may add, change and cancel timers, their own too. An id is never used twice, and one that names no timer is
// ignored.
class TimerComponent final : public FrameworkComponent {
public:
    using Callback = std::function<void()>;
    // Called every frame with the milliseconds that are left.
    using UpdateCallback = std::function<void(int64_t)>;

    static constexpr int kEndless = 0;

    int AddOnceTimer(const Object* owner, Milliseconds time, Callback callback, UpdateCallback updateCallback = {});
    // With `now` the first run is in the next pass. Each period counts from the run before it.
    int AddRepeatedTimer(const Object* owner, Milliseconds time, int repeatCount, Callback callback,
                         UpdateCallback updateCallback = {}, bool now = false);
    int AddFrameTimer(const Object* owner, Callback callback) { return AddOnceTimer(owner, 1ms, std::move(callback)); }

    // True when the time has run out, false when the token was cancelled.
    Task<bool> OnceTimerAsync(Milliseconds time, std::optional<TimerCancellationToken> cancellationToken = {});
    Task<bool> FrameAsync(std::optional<TimerCancellationToken> cancellationToken = {});
    // The engine's tokens belong to the engine's waits.
    void OnceTimerAsync(Milliseconds time, CancellationToken cancellationToken) = delete;
    // Outlines of timers that were never built: each throws.
    [[noreturn]] int AddTimer(int time, int repeatCount, const UserData& delayClose);
    [[noreturn]] int AddRepeatedTimer(int time, int repeatCount, const UserData& updateExpires);

    void CancelTimer(int id);
    void CancelTimerCheckExist(int id) { CancelTimer(id); }
    // Running or paused.
    bool IsExistTimer(int id) const;
    void PauseTimer(int id);
    void ResumeTimer(int id);
    // Adds `time` to what is left. It changes the period of a repeating timer too, if that is paused or
    // `isChangeRepeat` is set.
    void ChangeTime(int id, Milliseconds time, bool isChangeRepeat = false);

private:
    struct Timer {
        int64_t DueTime() const { return StartTime + Time; }
        bool IsOrphaned() const { return Owner && !*Owner; }

        std::optional<Ref<const Object>> Owner;
        Callback Action;
        UpdateCallback UpdateCallBack;
        int64_t Time = 0;
        int64_t StartTime = 0;
        bool IsRepeated = false;
        int RepeatCount = 1; // the runs that are left; 0 or less for no end
        std::optional<int64_t> PausedTime;
    };

    ComponentStage Stage() const override { return ComponentStage::Timers; }
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    int Add(const Object* owner, Timer timer);
    Timer* Find(int id);
    Timer* FindRunning(int id);
    void RunUpdateCallbacks(int64_t now);
    void Run(int id, int64_t dueTime);

    std::map<int, Timer> m_Timers;
    MultiMap<int64_t, int> m_TimeId; // the running timers by due time
    std::set<int> m_UpdateTimer;     // those with an update callback
    int m_SerialId = 0;
};

} // namespace Vantor
