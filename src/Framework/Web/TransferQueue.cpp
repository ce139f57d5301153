/*
 * Holds requests in a map by rising serial id and starts them at the end of a frame, so ids are
 * also the order of starting. An entry without a transfer is waiting; one with a transfer is
 * running and leaves the map when it finishes.
 */
#include "Framework/Web/TransferQueue.h"

#include "Engine/Core/Application.h"

#include <algorithm>

namespace Vantor {

TransferQueue::TransferQueue()
{
    App().On(FramePhase::EndOfFrame).Add(this, &TransferQueue::StartWaiting);
}

int TransferQueue::Add(HttpRequest request, Callbacks callbacks)
{
    m_Entries.emplace(++m_LastSerialId, Entry{std::move(request), std::move(callbacks)});
    return m_LastSerialId;
}

void TransferQueue::StartWaiting()
{
    // Requests start in order, so the running ones are always the first. A callback may change the queue.
    constexpr size_t kMostAtOnce = 8;
    while (true) {
        // With 10 entries only the first 8 are looked at; with 3, all of them. The search begins
        // afresh after each start, as a callback may have erased entries.
        const auto last = std::next(m_Entries.begin(), std::min(kMostAtOnce, m_Entries.size()));
        const auto waiting = std::find_if(m_Entries.begin(), last, [](const auto& it) { return !it.second.transfer; });
        if (waiting == last) {
            return;
        }
        Start(waiting->first, waiting->second);
    }
}

void TransferQueue::Start(int serialId, Entry& entry)
{
    // Held locally because the started callback may remove this entry while it is being called.
    const Callbacks callbacks = std::move(entry.callbacks);
    entry.transfer = std::make_unique<HttpTransfer>(std::move(entry.request));
    entry.transfer->finished.Add(this, [this, serialId, finished = callbacks.finished](HttpResponse& response) {
        Remove(serialId);
        finished(serialId, response);
    });
    if (callbacks.progressed) {
        entry.transfer->progressed.Add(this, std::bind_front(callbacks.progressed, serialId));
    }
    if (callbacks.started) {
        callbacks.started(serialId);
    }
}

} // namespace Vantor
