#include "HotfixFramework.Runtime/Network/NetworkChannelHelper.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Log.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "HotfixFramework.Runtime/Network/Packets.h"
#include "HotfixFramework.Runtime/Utility/ByteUtils.h"
#include "Main.Runtime/Messenger/MessengerComponent.h"
#include "Main.Runtime/Utility/Logger.h"

namespace Vantor {
namespace {

constexpr int kSocketBufferSize = 64 << 10;
constexpr int kFatalMissCount = 2;

} // namespace

void NetworkChannelHelper::Initialize(NetworkChannel& channel)
{
    m_NetworkChannel = channel;
    for (const ClassInfo* type : ClassRegistry::ClassesOf(VANTOR_MODULE)) {
        if (type->DerivesFrom<SCPacketBase>()) {
            m_ServerToClientPacketTypes.try_emplace(type->Create<SCPacketBase>()->Id(), type);
        } else if (type->DerivesFrom<PacketHandlerBase>()) {
            channel.RegisterHandler(type->Create<PacketHandlerBase>());
        }
    }
    // The channel's two error events ask for nothing: an error closes it.
    GameEntry::Event().Subscribe(this, &NetworkChannelHelper::OnNetworkConnected);
    GameEntry::Event().Subscribe(this, &NetworkChannelHelper::OnNetworkClosed);
    GameEntry::Event().Subscribe(this, &NetworkChannelHelper::OnNetworkMissHeartBeat);
}

void NetworkChannelHelper::Shutdown()
{
    GameEntry::Event().UnsubscribeAll(this);
    m_NetworkChannel = nullptr;
}

const ClassInfo* NetworkChannelHelper::GetServerToClientPacketType(int id) const
{
    const auto found = m_ServerToClientPacketTypes.find(id);
    return found == m_ServerToClientPacketTypes.end() ? nullptr : found->second;
}

void NetworkChannelHelper::PrepareForConnecting()
{
    m_NetworkChannel->GetSocket()->SetBufferSize(kSocketBufferSize);
}

// ---- Frames

void NetworkChannelHelper::SendBody(NetworkChannel& channel, std::string body)
{
    auto packet = ReferencePool::Acquire<CSProtoPacket>();
    packet->protoBody = std::move(body);
    channel.Send(std::move(packet));
}

bool NetworkChannelHelper::SendHeartBeat()
{
    // An envelope of defaults has no bytes.
    SendBody(*m_NetworkChannel, {});
    return true;
}

bool NetworkChannelHelper::Serialize(std::shared_ptr<Packet> packet, std::string& destination)
{
    const auto* outgoing = dynamic_cast<const CSProtoPacket*>(packet.get());
    if (!outgoing) {
        return false;
    }
    std::array<char, PacketSizeLength> prefix{};
    ByteUtils::WriteToJava(prefix, 0, static_cast<int>(outgoing->protoBody.size()));
    destination.append(prefix.data(), prefix.size()).append(outgoing->protoBody);
    ReferencePool::Release(std::move(packet));
    return true;
}

std::shared_ptr<IPacketHeader> NetworkChannelHelper::DeserializePacketHeader(std::string_view source, std::string&)
{
    const int length = ByteUtils::ReadToJava(source, 0);
    if (length > kLongestBody) {
        Log::Warning("The peer has announced a packet of {} bytes, which is too long", length);
        return nullptr;
    }
    auto header = ReferencePool::Acquire<PacketHeader>();
    header->SetPacketLength(length);
    return header;
}

std::shared_ptr<Packet> NetworkChannelHelper::DeserializePacket(std::shared_ptr<IPacketHeader> header,
                                                                std::string_view source, std::string&)
{
    auto own = std::dynamic_pointer_cast<PacketHeader>(std::move(header));
    if (!own) {
        return nullptr;
    }
    auto packet = ReferencePool::Acquire<SCProtoPacket>();
    packet->protoBody = own->IsValid() ? source : "";
    ReferencePool::Release(std::move(own));
    return packet;
}

// ---- Events

void NetworkChannelHelper::Tell(uint32_t messengerEvent, UserData first, UserData second, UserData third)
{
    auto info = ReferencePool::Acquire<MessengerInfo>();
    info->param1 = std::move(first);
    info->param2 = std::move(second);
    info->param3 = std::move(third);
    GameEntry::Messenger().SendEvent(messengerEvent, {info});
    ReferencePool::Release(std::move(info));
}

void NetworkChannelHelper::OnNetworkConnected(const NetworkConnectedEventArgs& e)
{
    if (e.Channel == m_NetworkChannel) {
        Tell(kMessengerChannelConnected, e.Channel->Name(), e.LocalEndPoint, e.RemoteEndPoint);
        Logger::Debug("网络连接成功......");
    }
}

void NetworkChannelHelper::OnNetworkClosed(const NetworkClosedEventArgs& e)
{
    if (e.Channel == m_NetworkChannel) {
        Tell(kMessengerChannelClosed, e.Channel->Name());
        Logger::Debug("网络连接关闭......");
    }
}

void NetworkChannelHelper::OnNetworkMissHeartBeat(const NetworkMissHeartBeatEventArgs& e)
{
    if (e.Channel == m_NetworkChannel && e.MissCount >= kFatalMissCount) {
        e.Channel->Close();
    }
}

} // namespace Vantor
