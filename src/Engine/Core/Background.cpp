/*
 * Runs work on a few threads that are started at the first call and kept until the program exits.
 * Run queues the work and wakes a thread, which takes the oldest entry and runs it outside the
 * lock. With several threads, work starts in order but may finish in another.
 */
#include "Engine/Core/Background.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Vantor::Background {
namespace {

// The main thread and the device's own threads keep the rest of the cores busy.
constexpr unsigned kMostThreads = 3;

class Pool {
public:
    ~Pool()
    {
        {
            const std::scoped_lock lock(m_Mutex);
            m_IsStopping = true;
            // Work still queued is dropped without running, while work under way is waited for by
            // the joins.
            m_Queue.clear();
        }
        m_Wake.notify_all();
        for (std::thread& thread : m_Threads) {
            thread.join();
        }
    }

    void Run(std::function<void()> work)
    {
        {
            const std::scoped_lock lock(m_Mutex);
            if (m_Threads.empty()) {
                // The core count may be reported as 0, which still gives one thread; 4 cores give
                // two, and 16 give three.
                const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMostThreads);
                for (unsigned i = 0; i < count; ++i) {
                    m_Threads.emplace_back([this] { Serve(); });
                }
            }
            m_Queue.push_back(std::move(work));
            // Counted from queueing on, so that waiting for idle covers queued and running work
            // alike. Work must not wait for idle itself: its own count would never fall.
            ++m_Unfinished;
        }
        m_Wake.notify_one();
    }

    void WaitUntilIdle()
    {
        std::unique_lock lock(m_Mutex);
        m_Idle.wait(lock, [this] { return m_Unfinished == 0; });
    }

private:
    void Serve()
    {
        std::unique_lock lock(m_Mutex);
        while (true) {
            m_Wake.wait(lock, [this] { return m_IsStopping || !m_Queue.empty(); });
            if (m_IsStopping) {
                return;
            }
            std::function<void()> work = std::move(m_Queue.front());
            m_Queue.pop_front();
            // Unlocked so that other threads can go on, and the work can queue more.
            lock.unlock();
            try {
                work();
            } catch (...) { // the work keeps its own errors
            }
            // Frees what the work captured before it counts as finished, and outside the lock, as
            // destructors may call Run.
            work = nullptr;
            lock.lock();
            if (--m_Unfinished == 0) {
                m_Idle.notify_all();
            }
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    std::deque<std::function<void()>> m_Queue;
    std::vector<std::thread> m_Threads;
    int m_Unfinished = 0;
    bool m_IsStopping = false;
};

Pool& ThePool()
{
    static Pool pool;
    return pool;
}

} // namespace

void Run(std::function<void()> work)
{
    ThePool().Run(std::move(work));
}

void WaitUntilIdle()
{
    ThePool().WaitUntilIdle();
}

} // namespace Vantor::Background
