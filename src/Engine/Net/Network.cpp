/*
 * Drives the network by polling, from one list of transports that belongs to the application. A
 * Transport enters the list when it is constructed and is never taken off by a call: its Ref turns
 * null once it is destroyed, and the null entries are swept out later. In the Transfers phase the
 * list pumps the transports, unless that is switched off, and then lets them notify.
 * WaitForProgress pumps the same list between frames but leaves the telling to that phase.
 */
#include "Engine/Net/Network.h"

#include "Engine/Core/Application.h"

#include <algorithm>
#include <poll.h>

namespace Vantor {

// The living transports, in the order of their making.
class TransportList final : public Object {
public:
    TransportList() { App().On(FramePhase::Transfers).Add(this, &TransportList::Update); }

    void Add(Transport& transport) { m_Transports.emplace_back(transport); }

    bool IsBusy() const
    {
        return std::ranges::any_of(m_Transports, [](const Ref<Transport>& it) { return it && it->IsBusy(); });
    }

    bool Pump()
    {
        // The loop below, and a Sleep that follows, use the refs unchecked, so the null ones have
        // to go first.
        std::erase(m_Transports, nullptr);
        bool hasProgressed = false;
        for (const Ref<Transport>& transport : m_Transports) {
            // With |= a transport is pumped even if an earlier one has already progressed; ||
            // would skip it.
            hasProgressed |= transport->Pump();
        }
        return hasProgressed;
    }

    void Sleep(Milliseconds limit) const
    {
        std::vector<pollfd> descriptors;
        for (const Ref<Transport>& transport : m_Transports) {
            transport->ListDescriptors(descriptors);
        }
        // The result is not needed, because the next Pump finds out what is ready. With no
        // descriptors this is a plain sleep.
        poll(descriptors.data(), descriptors.size(), static_cast<int>(limit.count()));
    }

    bool isPumpedByFrames = true;
    std::optional<std::filesystem::path> trustedAuthorities;

private:
    void Update()
    {
        if (isPumpedByFrames) {
            Pump();
        }
        std::erase(m_Transports, nullptr);
        // Goes through a copy, since a listener may make a transport, which grows the list, or
        // destroy one, which leaves a null ref here. A transport made meanwhile is first notified
        // in the next frame.
        for (const Ref<Transport>& transport : std::vector(m_Transports)) {
            if (transport) {
                Guarded([&transport] { transport->Notify(); });
            }
        }
    }

    std::vector<Ref<Transport>> m_Transports;
};

namespace {

TransportList& Transports()
{
    return App().Service<TransportList>();
}

} // namespace

Transport::Transport()
{
    Transports().Add(*this);
}

bool Network::IsBusy()
{
    return Transports().IsBusy();
}

bool Network::WaitForProgress(Milliseconds limit)
{
    // A name lookup ends on another thread, with no descriptor to wake us.
    constexpr Milliseconds kLongestSleep = 2ms;
    const auto end = std::chrono::steady_clock::now() + limit;
    // Pumps before it looks at the clock, so a limit of 0 still makes one attempt.
    while (!Transports().Pump()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        Transports().Sleep(kLongestSleep);
    }
    return true;
}

void Network::SetPumpedByFrames(bool pumped)
{
    Transports().isPumpedByFrames = pumped;
}

void Network::SetTrustedAuthorities(std::filesystem::path file)
{
    Transports().trustedAuthorities = std::move(file);
}

const std::optional<std::filesystem::path>& Network::TrustedAuthorities()
{
    return Transports().trustedAuthorities;
}

} // namespace Vantor
