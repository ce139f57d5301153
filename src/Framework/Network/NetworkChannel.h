#pragma once

#include "Engine/Core/UserData.h"
#include "Engine/Net/Socket.h"
#include "Framework/Event/GameEvent.h"
#include "Framework/Network/Packet.h"

#include <map>

namespace Vantor {

// A named TCP connection that carries its helper's packets. An error closes it, and it may connect again.
class NetworkChannel final : public Object {
public:
    static constexpr int kLongestPacket = 16 << 20;

    NetworkChannel(std::string name, std::shared_ptr<INetworkChannelHelper> helper);

    const std::string& Name() const { return m_Name; }
    INetworkChannelHelper& Helper() const { return *m_Helper; }
    bool Connected() const { return m_Socket && m_Socket->State() == SocketState::Open; }
    // There is one from PrepareForConnecting until the channel closes.
    Ref<TcpSocket> GetSocket() const { return m_Socket.get(); }

    // After this many seconds without a packet a heartbeat is sent; 0 sends none.
    float HeartBeatInterval() const { return m_HeartBeatInterval; }
    void SetHeartBeatInterval(float seconds) { m_HeartBeatInterval = seconds; }

    void RegisterHandler(std::shared_ptr<IPacketHandler> handler);

    // Closes the connection before, if there is one.
    void Connect(const std::string& ip, int port, UserData userData = {});
    void Close();
    // Fires an error event if the channel is not connected or the helper refuses the packet.
    void Send(std::shared_ptr<Packet> packet);

private:
    friend class NetworkComponent;

    void Update(float realElapseSeconds);
    void OnReceived(const SocketMessage& piece);
    // Takes a header or a body off the received bytes. False if there are too few.
    bool ReadNext();
    void Dispatch(std::shared_ptr<Packet> packet);
    void Fail(const std::string& message);

    std::string m_Name;
    std::shared_ptr<INetworkChannelHelper> m_Helper;
    std::multimap<int, std::shared_ptr<IPacketHandler>> m_Handlers;
    std::unique_ptr<TcpSocket> m_Socket;
    std::string m_Received;
    std::shared_ptr<IPacketHeader> m_Header; // of the packet whose body is awaited
    bool m_HasOpened = false;
    float m_HeartBeatInterval = 30;
    float m_Silence = 0;
    int m_UnansweredHeartBeats = 0;
};

struct NetworkConnectedEventArgs : ClearedGameEvent<NetworkConnectedEventArgs> {
    Ref<NetworkChannel> Channel;
    std::string LocalEndPoint;
    std::string RemoteEndPoint;
    Vantor::UserData UserData;
};

struct NetworkClosedEventArgs : GameEvent<NetworkClosedEventArgs> {
    Ref<NetworkChannel> Channel;
};

// MissCount heartbeats in a row have gone unanswered for a whole interval.
struct NetworkMissHeartBeatEventArgs : GameEvent<NetworkMissHeartBeatEventArgs> {
    Ref<NetworkChannel> Channel;
    int MissCount = 0;
};

struct NetworkErrorEventArgs : GameEvent<NetworkErrorEventArgs> {
    Ref<NetworkChannel> Channel;
    std::string ErrorMessage;
};

struct NetworkCustomErrorEventArgs : GameEvent<NetworkCustomErrorEventArgs> {
    Ref<NetworkChannel> Channel;
    std::string CustomError;
};

} // namespace Vantor
