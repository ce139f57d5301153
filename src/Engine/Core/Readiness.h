#pragma once

namespace Vantor {

// Whether all are ready. Every one is asked, not only those up to the first that is not, so that all the work still
// to do starts at once rather than one piece a frame.
template <typename Range, typename Ask>
bool AreAllReady(const Range& items, Ask isReady)
{
    bool all = true;
    for (const auto& item : items) {
        all = isReady(item) && all;
    }
    return all;
}

} // namespace Vantor
