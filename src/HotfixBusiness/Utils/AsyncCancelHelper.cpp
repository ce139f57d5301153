#include "HotfixBusiness/Utils/AsyncCancelHelper.h"

#include "Framework/Pool/ReferencePool.h"

namespace Vantor {

std::shared_ptr<AsyncCancelCell> AsyncCancelCell::Create()
{
    std::shared_ptr<AsyncCancelCell> cell = ReferencePool::Acquire<AsyncCancelCell>();
    cell->Reset();
    return cell;
}

void AsyncCancelCell::Cancel()
{
    if (m_Source) {
        m_Source->Cancel();
    }
}

bool AsyncCancelCell::Complete()
{
    const bool wasCancelled = IsCancellationRequested();
    Clear();
    CompleteCallback(*this);
    return !wasCancelled;
}

void AsyncCancelCell::Release()
{
    ReferencePool::Release(shared_from_this());
}

AsyncCancelHelper::~AsyncCancelHelper()
{
    while (!m_Cells.empty()) {
        Complete(*m_Cells.front());
    }
}

std::shared_ptr<AsyncCancelCell> AsyncCancelHelper::SpawnAsyncCell()
{
    m_Cells.push_back(AsyncCancelCell::Create());
    m_Cells.back()->CompleteCallback.Add(this, &AsyncCancelHelper::Complete);
    return m_Cells.back();
}

void AsyncCancelHelper::CancelAll()
{
    std::ranges::for_each(m_Cells, &AsyncCancelCell::Cancel);
}

void AsyncCancelHelper::Complete(AsyncCancelCell& cell)
{
    cell.CompleteCallback.RemoveAll(this);
    cell.Release();
    std::erase(m_Cells, cell.shared_from_this());
}

} // namespace Vantor
