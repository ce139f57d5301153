#include "Framework/Network/NetworkChannel.h"

#include "Framework/Event/EventComponent.h"

#include <utility>

namespace Vantor {
namespace {

EventComponent& Events()
{
    return Components::Get<EventComponent>();
}

} // namespace

NetworkChannel::NetworkChannel(std::string name, std::shared_ptr<INetworkChannelHelper> helper)
    : m_Name(std::move(name)), m_Helper(std::move(helper))
{
    if (!m_Helper || m_Helper->PacketHeaderLength() <= 0) {
        throw InvalidArgumentError("The channel \"" + m_Name + "\" needs a helper whose packets have a header");
    }
}

void NetworkChannel::RegisterHandler(std::shared_ptr<IPacketHandler> handler)
{
    m_Handlers.emplace(handler->Id(), handler);
}

void NetworkChannel::Connect(const std::string& ip, int port, UserData userData)
{
    Close();
    m_Socket = std::make_unique<TcpSocket>();
    m_Socket->opened.Add(this, [this, userData] {
        m_HasOpened = true;
        Events().Fire(
            NetworkConnectedEventArgs::Create(this, m_Socket->LocalEndPoint(), m_Socket->RemoteEndPoint(), userData));
    });
    m_Socket->received.Add(this, &NetworkChannel::OnReceived);
    m_Socket->closed.Add(this, &NetworkChannel::Close);
    m_Socket->failed.Add(this, &NetworkChannel::Fail);
    m_Helper->PrepareForConnecting();
    GetSocket()->Connect(ip, port);
}

void NetworkChannel::Close()
{
    m_Socket.reset();
    m_Received.clear();
    m_Header.reset();
    m_Silence = 0;
    m_UnansweredHeartBeats = 0;
    if (std::exchange(m_HasOpened, false)) {
        Events().Fire(NetworkClosedEventArgs::Create(this));
    }
}

void NetworkChannel::Fail(const std::string& message)
{
    Events().Fire(NetworkErrorEventArgs::Create(this, message));
    Close();
}

void NetworkChannel::Send(std::shared_ptr<Packet> packet)
{
    std::string frame;
    if (!Connected()) {
        Events().Fire(NetworkErrorEventArgs::Create(this, "The channel is not connected"));
    } else if (!packet || !m_Helper->Serialize(std::move(packet), frame)) {
        Events().Fire(NetworkErrorEventArgs::Create(this, "The packet cannot be serialized"));
    } else {
        GetSocket()->Send(std::move(frame));
    }
}

void NetworkChannel::Update(float realElapseSeconds)
{
    if (!Connected() || m_HeartBeatInterval <= 0) {
        return;
    }
    m_Silence += realElapseSeconds;
    if (m_Silence < m_HeartBeatInterval) {
        return;
    }
    m_Silence = 0;
    if (m_UnansweredHeartBeats > 0) {
        Events().Fire(NetworkMissHeartBeatEventArgs::Create(this, m_UnansweredHeartBeats));
    }
    m_UnansweredHeartBeats += m_Helper->SendHeartBeat();
}

void NetworkChannel::OnReceived(const SocketMessage& piece)
{
    m_Received += piece.bytes;
    try {
        while (Connected() && ReadNext()) {
        }
    } catch (const std::exception& error) {
        // There is no telling where the next packet begins.
        Fail(error.what());
    }
}

bool NetworkChannel::ReadNext()
{
    const int length = m_Header ? std::max(m_Header->PacketLength(), 0) : m_Helper->PacketHeaderLength();
    if (length > kLongestPacket) {
        throw SerializationError("A packet of " + std::to_string(length) + " bytes is too long");
    }
    if (std::ssize(m_Received) < length) {
        return false;
    }
    const std::string bytes = m_Received.substr(0, length);
    m_Received.erase(0, length);

    std::string customError;
    const bool isBody = m_Header != nullptr;
    if (isBody) {
        Dispatch(m_Helper->DeserializePacket(std::exchange(m_Header, nullptr), bytes, customError));
    } else {
        m_Header = m_Helper->DeserializePacketHeader(bytes, customError);
    }
    if (!customError.empty()) {
        Events().Fire(NetworkCustomErrorEventArgs::Create(this, customError));
    }
    if (!isBody && !m_Header) {
        throw SerializationError("A packet header is invalid");
    }
    return true;
}

void NetworkChannel::Dispatch(std::shared_ptr<Packet> packet)
{
    m_Silence = 0;
    m_UnansweredHeartBeats = 0;
    if (!packet) {
        return;
    }
    const auto [first, last] = m_Handlers.equal_range(packet->Id());
    for (const auto& [id, handler] : std::vector(first, last)) {
        Guarded([&] { handler->Handle(*this, *packet); });
    }
    ReferencePool::Release(std::move(packet));
}

} // namespace Vantor
