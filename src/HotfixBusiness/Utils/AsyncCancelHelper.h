#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Core/Task.h"

namespace Vantor {

// The cancellation source of one operation. It is pooled, and not to be used after Complete.
class AsyncCancelCell : public std::enable_shared_from_this<AsyncCancelCell> {
public:
    static std::shared_ptr<AsyncCancelCell> Create();

    // Without a source, one that is never cancelled.
    CancellationToken GetCancellationToken() const { return m_Source ? m_Source->Token() : CancellationToken(); }
    bool IsCancellationRequested() const { return GetCancellationToken().IsCancelled(); }

    void Cancel();
    // The operation reports its end. True if it was not cancelled, and so should apply its outcome.
    bool Complete();
    void Reset() { m_Source.emplace(); }
    void Clear() { m_Source.reset(); }
    void Release();

    Signal<AsyncCancelCell&> CompleteCallback;

private:
    std::optional<CancellationSource> m_Source;
};

// Keeps the cells of one owner's operations, so that it can cancel them all, and releases each at its completion.
class AsyncCancelHelper final : public Object {
public:
    ~AsyncCancelHelper() override;

    std::shared_ptr<AsyncCancelCell> SpawnAsyncCell();
    // The token of a cell that nobody keeps.
    static CancellationToken GetOneCancelToken() { return AsyncCancelCell::Create()->GetCancellationToken(); }

    static void Cancel(AsyncCancelCell& cell) { cell.Cancel(); }
    void CancelAll();

private:
    void Complete(AsyncCancelCell& cell);

    std::vector<std::shared_ptr<AsyncCancelCell>> m_Cells; // until they complete, cancelled or not
};

} // namespace Vantor
