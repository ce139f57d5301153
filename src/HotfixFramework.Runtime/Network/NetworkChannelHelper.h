#pragma once

#include "Framework/Network/NetworkChannel.h"

namespace Vantor {

struct ClassInfo;

// The protocol of a TCP channel. It tells the messenger when the channel opens and closes.
class NetworkChannelHelper final : public INetworkChannelHelper, public Object {
public:
    static constexpr int PacketSizeLength = 4;
    // A peer that announces more is cut off.
    static constexpr int kLongestBody = 1 << 20;
    // An envelope's cmdCode.
    static constexpr int kHeartBeatCode = 0;
    static constexpr int kPayloadCode = 1;

    int PacketHeaderLength() const override { return PacketSizeLength; }
    void Initialize(NetworkChannel& channel) override;
    void Shutdown() override;
    void PrepareForConnecting() override;
    bool SendHeartBeat() override;
    bool Serialize(std::shared_ptr<Packet> packet, std::string& destination) override;
    std::shared_ptr<IPacketHeader> DeserializePacketHeader(std::string_view source, std::string& customError) override;
    std::shared_ptr<Packet> DeserializePacket(std::shared_ptr<IPacketHeader> header, std::string_view source,
                                              std::string& customError) override;
    void Clear() {}

    // Null for an id that no class has.
    const ClassInfo* GetServerToClientPacketType(int id) const;

    static void SendBody(NetworkChannel& channel, std::string body);
    // Calls the messenger with a MessengerInfo of these values.
    static void Tell(uint32_t messengerEvent, UserData first, UserData second = {}, UserData third = {});

private:
    void OnNetworkConnected(const NetworkConnectedEventArgs& e);
    void OnNetworkClosed(const NetworkClosedEventArgs& e);
    void OnNetworkMissHeartBeat(const NetworkMissHeartBeatEventArgs& e);

    std::map<int, const ClassInfo*> m_ServerToClientPacketTypes;
    Ref<NetworkChannel> m_NetworkChannel;
};

} // namespace Vantor
