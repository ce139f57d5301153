#include "Engine/Core/Application.h"
#include "Engine/Core/Task.h"
#include "Engine/Core/Time.h"

#include <algorithm>
#include <utility>

namespace Vantor {

// Polls the waits of suspended tasks, in the order in which they began.
class WaitList final : public Object {
public:
    WaitList()
    {
        App().On(FramePhase::Tasks).Add(this, [this] { Poll(Wait::Moment::TaskStep); });
        App().On(FramePhase::EndOfFrame).Add(this, [this] { Poll(Wait::Moment::EndOfFrame); });
    }

    void Add(Wait& wait, std::shared_ptr<Detail::TaskState> waiter)
    {
        ListOf(wait.m_Moment).push_back({&wait, std::move(waiter)});
    }

private:
    struct Entry {
        Wait* wait; // lives in the waiter's frame, so it is valid while the waiter is pending
        std::shared_ptr<Detail::TaskState> waiter;
    };

    std::vector<Entry>& ListOf(Wait::Moment moment) { return m_Lists[static_cast<size_t>(moment)]; }

    void Poll(Wait::Moment moment)
    {
        // Waits that begin during the poll go to the emptied list, and are not looked at before the next one.
        std::vector<Entry> polled = std::exchange(ListOf(moment), {});
        std::erase_if(polled, Advance);
        std::ranges::move(ListOf(moment), std::back_inserter(polled));
        ListOf(moment) = std::move(polled);
    }

    // True when the entry is done with.
    static bool Advance(const Entry& entry)
    {
        if (entry.waiter->Status() != TaskStatus::Pending) {
            return true;
        }
        if (entry.wait->m_Token.IsCancelled()) {
            entry.waiter->Cancel();
            return true;
        }
        try {
            if (!entry.wait->m_IsOver()) {
                return false;
            }
        } catch (...) {
            entry.wait->m_Error = std::current_exception();
        }
        entry.waiter->Resume();
        return true;
    }

    std::array<std::vector<Entry>, 2> m_Lists;
};

void Wait::Schedule(std::shared_ptr<Detail::TaskState> waiter)
{
    App().Service<WaitList>().Add(*this, std::move(waiter));
}

void Wait::await_resume() const
{
    if (m_Error) {
        std::rethrow_exception(m_Error);
    }
}

namespace {

Wait DelayOn(double (*now)(), Seconds time, CancellationToken token)
{
    // Sums of frame times fall a hair short of round numbers; without this a delay would overshoot by a frame.
    constexpr double kTolerance = 1e-6;
    const double end = now() + time.count() - kTolerance;
    return {[now, end, frame = Time::FrameCount()] { return Time::FrameCount() > frame && !(now() < end); },
            std::move(token)};
}

} // namespace

Wait Delay(Seconds gameTime, CancellationToken token)
{
    return DelayOn(Time::Now, gameTime, std::move(token));
}

Wait DelayUnscaled(Seconds time, CancellationToken token)
{
    return DelayOn(Time::UnscaledNow, time, std::move(token));
}

Wait DelayFrames(int frames, CancellationToken token)
{
    return {[end = Time::FrameCount() + std::max(frames, 1)] { return Time::FrameCount() >= end; }, std::move(token)};
}

Wait NextFrame(CancellationToken token)
{
    return DelayFrames(1, std::move(token));
}

Wait WaitUntil(std::function<bool()> condition, CancellationToken token)
{
    return {std::move(condition), std::move(token)};
}

Wait EndOfFrame()
{
    return {[] { return true; }, {}, Wait::Moment::EndOfFrame};
}

} // namespace Vantor
