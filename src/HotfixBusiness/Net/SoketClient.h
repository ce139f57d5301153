#pragma once

#include "Engine/Net/Socket.h"
#include "Framework/Event/GameEvent.h"
#include "Main.Runtime/Utility/Singleton.h"

namespace Vantor {

enum class NetWorkState { CLOSED, CONNECTING, CONNECTED, DISCONNECTED, TIMEOUT, ERROR };

struct ServerConnectSuccessEventArgs : GameEvent<ServerConnectSuccessEventArgs> {};
// Also when a connection could not be made.
struct ServerDisconnectEventArgs : GameEvent<ServerDisconnectEventArgs> {};

struct ServerReciveEventArgs : GameEvent<ServerReciveEventArgs> {
    std::string dataBtytes;
};

// The game's WebSocket. What happens to it is told as game events.
class SoketClient final : public Singleton<SoketClient> {
public:
    // Connects to `address`, unless a connection is open or being made.
    void initClient();
    // Without a connection the bytes are dropped.
    void SendAsync(std::string bytes);
    void CloseAsync();
    void Dispose() {}

    NetWorkState GetNetWorkState() const { return netWorkState; }
    NetWorkState GetNetState() const { return netWorkState; }
    bool IsDisConnected() const { return netWorkState != NetWorkState::CONNECTED; }

    // These connect after a pause. ReConnect does nothing during a pause of its own.
    Task<> ReConnect();
    Task<> SetReConnect();

    std::string address;
    Signal<NetWorkState> NetWorkStateChangedEvent;

private:
    void NetWorkChanged(NetWorkState state);
    void OnOpen();
    void OnMessage(const SocketMessage& message);
    void OnClose();
    void OnError();

    bool lockReconnect = false;
    std::unique_ptr<WebSocket> socket;
    std::unique_ptr<WebSocket> m_Closing; // kept so that it can take its leave
    NetWorkState netWorkState = NetWorkState::CLOSED;
};

} // namespace Vantor
