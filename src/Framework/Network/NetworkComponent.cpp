#include "Framework/Network/NetworkComponent.h"

#include "Engine/Core/ClassRegistry.h"

namespace Vantor {

VANTOR_CLASS(NetworkComponent);

NetworkChannel& NetworkComponent::CreateNetworkChannel(const std::string& name,
                                                       std::shared_ptr<INetworkChannelHelper> helper)
{
    const auto [entry, isNew] = m_Channels.try_emplace(name, name, std::move(helper));
    if (!isNew) {
        throw DuplicateKeyError("There is a channel \"" + name + "\" already");
    }
    NetworkChannel& channel = entry->second;
    channel.Helper().Initialize(channel);
    return channel;
}

Ref<NetworkChannel> NetworkComponent::GetNetworkChannel(const std::string& name)
{
    const auto found = m_Channels.find(name);
    return found != m_Channels.end() ? &found->second : nullptr;
}

void NetworkComponent::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    for (auto& [name, channel] : m_Channels) {
        Guarded([&] { channel.Update(realElapseSeconds); });
    }
}

void NetworkComponent::OnShutdown()
{
    for (auto& [name, channel] : m_Channels) {
        channel.Close();
        Guarded([&] { channel.Helper().Shutdown(); });
    }
    m_Channels.clear();
}

} // namespace Vantor
