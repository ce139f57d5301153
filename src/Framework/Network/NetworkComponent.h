#pragma once

#include "Framework/Base/FrameworkComponent.h"
#include "Framework/Network/NetworkChannel.h"

namespace Vantor {

// Owns the TCP channels, by name.
class NetworkComponent final : public FrameworkComponent {
public:
    // Runs the helper's Initialize. Throws a DuplicateKeyError if the name is taken.
    NetworkChannel& CreateNetworkChannel(const std::string& name, std::shared_ptr<INetworkChannelHelper> helper);
    // Empty when there is none.
    Ref<NetworkChannel> GetNetworkChannel(const std::string& name);

private:
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnShutdown() override;

    std::map<std::string, NetworkChannel> m_Channels;
};

} // namespace Vantor
