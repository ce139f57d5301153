#include "HotfixBusiness/Net/NetHandler.h"

namespace Vantor {

void NetHandler::Register(MID code, OnRevicePacketMsg onHandler)
{
    m_vHandles.try_emplace(code, std::move(onHandler));
}

void NetHandler::OnPakckage(const PacketNetBase& msg)
{
    if (const auto found = m_vHandles.find(msg.Code); found != m_vHandles.end()) {
        // A copy, as the handler may remove itself.
        const OnRevicePacketMsg handler = found->second;
        handler(msg);
    }
}

} // namespace Vantor
