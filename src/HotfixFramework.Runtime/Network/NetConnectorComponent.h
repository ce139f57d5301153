#pragma once

#include "Framework/Base/FrameworkComponent.h"
#include "HotfixFramework.Runtime/Network/NetworkChannelHelper.h"
#include "HotfixFramework.Runtime/Network/ProtobufUtils.h"

namespace Vantor {

// Named TCP channels that carry ExternalMessage envelopes. The game's own traffic does not go this way.
// A name that no channel has is ignored.
class NetConnectorComponent final : public FrameworkComponent {
public:
    // Gives the channel that has the name already, if there is one.
    NetworkChannel& CreateTcpNetworkChannel(const std::string& channelName);

    void Connect(const std::string& ip, int prot, const std::string& channelName, UserData userData = {});
    void Close(const std::string& channelName);
    void SetHeartBeatInterval(const std::string& channelName, float heartBeatInterval);

    // The bytes as they are.
    void Send(const std::string& channelName, uint16_t nProtocolId, std::string v);
    // These put them into an envelope.
    void Send(const std::string& channelName, int cmdMerge, std::string v);
    void Send(int cmdMerge, const ProtobufUtils::Message& message, const std::string& channelName);

private:
    Ref<NetworkChannel> Find(const std::string& channelName) const;

    std::map<std::string, Ref<NetworkChannel>> m_ListNetworkChannel;
    std::shared_ptr<NetworkChannelHelper> channelHelper; // of the latest channel
};

} // namespace Vantor
