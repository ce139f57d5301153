#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Core/Node.h"
#include "Engine/Core/Signal.h"

#include <vector>

namespace Vantor {

// What one sensor touches. Each pair gets one enter, in a fixed step, and one exit: in the fixed step that finds the
// two apart, or inside the call that disables either. `Other` raises its signal `disabled` in its disable step.
template <typename Other>
class Contacts {
public:
    Signal<Other&> entered;
    Signal<Other&> exited;

    // Reports what differs from the last step. A listener may disable either side at any point.
    void Update(const Behaviour& sensor, const std::vector<Other*>& touched)
    {
        for (size_t i = m_Pairs.size(); i-- > 0;) {
            if (i < m_Pairs.size() && std::ranges::count(touched, m_Pairs[i].other.Get()) == 0) {
                End(*m_Pairs[i].other);
            }
        }
        const uint64_t showing = m_Showing;
        for (Other* other : touched) {
            if (showing == m_Showing && other->IsRunning() && Find(*other) == m_Pairs.end()) {
                const ListenerId listener = other->disabled.Add(&sensor, [this, other] { End(*other); });
                m_Pairs.push_back({Ref<Other>::Lasting(other), listener});
                entered.CallGuarded(*other);
            }
        }
    }

    // For the sensor's disable step.
    void EndAll()
    {
        ++m_Showing;
        while (!m_Pairs.empty()) {
            End(*m_Pairs.front().other);
        }
    }

private:
    struct Pair {
        Ref<Other> other;
        ListenerId listener;
    };

    auto Find(const Other& other)
    {
        return std::ranges::find_if(m_Pairs, [&](const Pair& pair) { return pair.other == &other; });
    }

    void End(Other& other)
    {
        const auto pair = Find(other);
        other.disabled.Remove(pair->listener);
        m_Pairs.erase(pair);
        if (!App().IsShuttingDown()) {
            exited.CallGuarded(other);
        }
    }

    std::vector<Pair> m_Pairs;
    uint64_t m_Showing = 0;
};

} // namespace Vantor
