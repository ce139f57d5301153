#pragma once

#include "Engine/Core/Task.h"
#include "HotfixBusiness/Net/PacketNetBase.h"

namespace Vantor {

// Sends a claim once: a second tap on a slow line would reach the server after the first had been granted, and be
// refused as done already. A reply that was lost with the connection frees the way again after a while.
class ClaimInFlight {
public:
    // False, and sends nothing, while the last claim still waits for its reply.
    bool Send(MID id, const NetMessage& request);

private:
    Task<PacketNetBase> m_Reply;
    double m_GiveUpAt = 0;
};

} // namespace Vantor
