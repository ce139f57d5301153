/*
 * Owns the game's WebSocket and turns its signals into a connection state and game events.
 * initClient makes a new socket for each attempt, and its four handlers move the state on through
 * NetWorkChanged, which also reports a lost or failed connection. Binary messages go out as
 * ServerReciveEventArgs for the network component to read.
 */
#include "HotfixBusiness/Net/SoketClient.h"

#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {

using enum NetWorkState;

void SoketClient::initClient()
{
    if (netWorkState == CONNECTING || netWorkState == CONNECTED) {
        return;
    }
    NetWorkChanged(CONNECTING);
    socket = std::make_unique<WebSocket>();
    socket->opened.Add(this, &SoketClient::OnOpen);
    socket->received.Add(this, &SoketClient::OnMessage);
    socket->closed.Add(this, &SoketClient::OnClose);
    socket->failed.Add(this, &SoketClient::OnError);
    try {
        socket->Connect(address);
    } catch (const std::exception& error) {
        Log::Warning("Cannot connect: {}", error.what());
        // A Connect that throws takes the same path as a later failure: the socket is dropped and
        // the state becomes ERROR, from which initClient may try again.
        OnError();
    }
}

void SoketClient::SendAsync(std::string bytes)
{
    if (netWorkState == CONNECTED) {
        socket->Send(std::move(bytes));
    }
}

void SoketClient::CloseAsync()
{
    if (socket) {
        // The handlers are detached before Close, so a late signal from this socket cannot reach
        // OnClose or OnError and reset a newer socket that has taken its place.
        socket->opened.Clear();
        socket->received.Clear();
        socket->closed.Clear();
        socket->failed.Clear();
        socket->Close();
        m_Closing = std::move(socket);
    }
    NetWorkChanged(DISCONNECTED);
}

Task<> SoketClient::ReConnect()
{
    if (!std::exchange(lockReconnect, true)) {
        co_await SetReConnect();
    }
}

Task<> SoketClient::SetReConnect()
{
    constexpr Seconds kPause = 5s;
    co_await DelayUnscaled(kPause);
    initClient();
    lockReconnect = false;
}

void SoketClient::NetWorkChanged(NetWorkState state)
{
    // Repeating the same state fires no second disconnect event, though the signal below is still
    // raised.
    if (state != netWorkState && (state == ERROR || state == DISCONNECTED)) {
        GameEntry::Event().Fire(ServerDisconnectEventArgs::Create());
    }
    netWorkState = state;
    NetWorkStateChangedEvent.CallGuarded(state);
}

void SoketClient::OnOpen()
{
    NetWorkChanged(CONNECTED);
    GameEntry::Event().Fire(ServerConnectSuccessEventArgs::Create());
}

void SoketClient::OnMessage(const SocketMessage& message)
{
    if (message.isBinary) {
        GameEntry::Event().Fire(ServerReciveEventArgs::Create(message.bytes));
    }
}

void SoketClient::OnClose()
{
    socket.reset();
    // A close that follows an error leaves ERROR standing and does not report the loss twice.
    if (netWorkState != DISCONNECTED && netWorkState != ERROR) {
        NetWorkChanged(DISCONNECTED);
    }
}

void SoketClient::OnError()
{
    socket.reset();
    NetWorkChanged(ERROR);
}

} // namespace Vantor
