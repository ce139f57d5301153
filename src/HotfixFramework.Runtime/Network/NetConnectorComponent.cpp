#include "HotfixFramework.Runtime/Network/NetConnectorComponent.h"

#include "Engine/Core/ClassRegistry.h"
#include "Framework/Network/NetworkComponent.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "Main.Runtime/Utility/Logger.h"
#include "Messages/ExternalMessage.pb.h"

namespace Vantor {

VANTOR_CLASS(NetConnectorComponent);

NetworkChannel& NetConnectorComponent::CreateTcpNetworkChannel(const std::string& channelName)
{
    Ref<NetworkChannel>& channel = m_ListNetworkChannel[channelName];
    if (!channel) {
        channelHelper = ReferencePool::Acquire<NetworkChannelHelper>();
        channel = GameEntry::Network().CreateNetworkChannel(channelName, channelHelper);
    }
    return *channel;
}

Ref<NetworkChannel> NetConnectorComponent::Find(const std::string& channelName) const
{
    const auto found = m_ListNetworkChannel.find(channelName);
    return found == m_ListNetworkChannel.end() ? nullptr : found->second;
}

void NetConnectorComponent::Connect(const std::string& ip, int prot, const std::string& channelName, UserData userData)
{
    if (const Ref<NetworkChannel> channel = Find(channelName)) {
        channel->Connect(ip, prot, std::move(userData));
    }
}

void NetConnectorComponent::Close(const std::string& channelName)
{
    if (const Ref<NetworkChannel> channel = Find(channelName)) {
        channel->Close();
    }
}

void NetConnectorComponent::SetHeartBeatInterval(const std::string& channelName, float heartBeatInterval)
{
    if (const Ref<NetworkChannel> channel = Find(channelName)) {
        channel->SetHeartBeatInterval(heartBeatInterval);
    }
}

void NetConnectorComponent::Send(const std::string& channelName, uint16_t, std::string v)
{
    if (const Ref<NetworkChannel> channel = Find(channelName)) {
        NetworkChannelHelper::SendBody(*channel, std::move(v));
    }
}

void NetConnectorComponent::Send(const std::string& channelName, int cmdMerge, std::string v)
{
    const Ref<NetworkChannel> channel = Find(channelName);
    if (!channel) {
        return;
    }
    pb::message::ExternalMessage envelope;
    envelope.set_cmdcode(NetworkChannelHelper::kPayloadCode);
    envelope.set_cmdmerge(cmdMerge);
    envelope.set_data(std::move(v));
    NetworkChannelHelper::SendBody(*channel, ProtobufUtils::Serialize(envelope));
    Logger::Info(fmt::format("发送{0}_{1}消息Id:{2}", ProtobufUtils::GetHighOrder(cmdMerge),
                             ProtobufUtils::GetLowOrder(cmdMerge), cmdMerge));
}

void NetConnectorComponent::Send(int cmdMerge, const ProtobufUtils::Message& message, const std::string& channelName)
{
    Send(channelName, cmdMerge, ProtobufUtils::Serialize(message));
}

} // namespace Vantor
