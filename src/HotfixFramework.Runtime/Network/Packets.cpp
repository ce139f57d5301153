/*
 * Sorts arriving envelopes: heartbeats are dropped, those with a non-zero response status are only
 * logged, and the rest go to the messenger as kMessengerPacketReceived with the merged command and
 * the payload bytes.
 */
#include "HotfixFramework.Runtime/Network/Packets.h"

#include "Engine/Core/ClassRegistry.h"
#include "HotfixFramework.Runtime/Network/NetworkChannelHelper.h"
#include "HotfixFramework.Runtime/Network/ProtobufUtils.h"
#include "Main.Runtime/Messenger/MessengerComponent.h"
#include "Main.Runtime/Utility/Logger.h"
#include "Messages/ExternalMessage.pb.h"

#include <fmt/format.h>

namespace Vantor {

VANTOR_CLASS(SCProtoPacket);
VANTOR_CLASS(SCHeartBeatHandler);

void SCHeartBeatHandler::Handle(NetworkChannel&, const Packet& packet)
{
    const auto* received = dynamic_cast<const SCPacketBase*>(&packet);
    if (!received) {
        return;
    }
    // Bytes that do not parse throw here, out of Handle.
    const auto envelope = ProtobufUtils::Deserialize<pb::message::ExternalMessage>(received->protoBody);
    if (envelope.cmdcode() == NetworkChannelHelper::kHeartBeatCode) {
        return;
    }
    if (envelope.responsestatus() != 0) {
        Logger::Error(fmt::format("收到错误消息 ResponseStatus:{0},ValidMsg:{1}", envelope.responsestatus(),
                                  envelope.validmsg()));
        return;
    }
    const int cmdMerge = envelope.cmdmerge();
    NetworkChannelHelper::Tell(kMessengerPacketReceived, cmdMerge, envelope.data());
    // For the merged number 65538 (0x10002) this logs 1_2: the high 16 bits, then the low 16.
    Logger::Info(fmt::format("收到{0}_{1}消息Id:{2}", ProtobufUtils::GetHighOrder(cmdMerge),
                             ProtobufUtils::GetLowOrder(cmdMerge), cmdMerge));
}

} // namespace Vantor
