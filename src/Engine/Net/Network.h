#pragma once

#include "Engine/Core/Task.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

struct pollfd;

// All transports work on the main thread and never block. Bytes move when the network is pumped; what has happened is
// told only in FramePhase::Transfers, transport by transport in the order of their making. Time-outs are measured on
// the application's clock.

namespace Vantor {

// A request or a connection. Destroying it ends it, and it tells nothing more.
class Transport : public Object {
protected:
    Transport();

private:
    friend class TransportList;

    // Moves what bytes can be moved at once. True if anything happened since the last call.
    virtual bool Pump() = 0;
    // Checks the time-out and tells the listeners.
    virtual void Notify() = 0;
    virtual bool IsBusy() const = 0;
    // Adds the descriptors whose readiness would let Pump go on.
    virtual void ListDescriptors(std::vector<pollfd>& descriptors) const = 0;
};

namespace Network {

// Whether a request, a connect, a close or an unsent message is under way. An open, idle socket is not busy.
bool IsBusy();

// Pumps until something has happened, or until `limit` of real time is over (then false). It tells no listener.
bool WaitForProgress(Milliseconds limit);

// Frames pump the network unless this is switched off. Whoever does so calls WaitForProgress between the frames until
// all that is due has arrived, and gets a run that does not depend on how fast the peers answer.
void SetPumpedByFrames(bool pumped);

// Whole WebSocket messages that have been written to the system and read from it, told or not.
struct MessageCounts {
    int64_t sent = 0;
    int64_t received = 0;
};

// Counted from the start of the process.
struct WebSocketTraffic {
    MessageCounts total;
    MessageCounts latestConnection;
    int connectionsMade = 0;
    int connectionsOpen = 0;
};

WebSocketTraffic Traffic();

// Trusts only the certificate authorities in this PEM file, in place of the system's.
void SetTrustedAuthorities(std::filesystem::path file);
const std::optional<std::filesystem::path>& TrustedAuthorities();

} // namespace Network
} // namespace Vantor
