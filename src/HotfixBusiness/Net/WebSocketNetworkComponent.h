#pragma once

#include "Engine/Core/Task.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Net/GameFrame.h"
#include "HotfixBusiness/Net/PacketNetBase.h"

#include <deque>
#include <unordered_map>

namespace talvenor {
class HeartResponse;
}

namespace Vantor {

struct ServerReciveEventArgs;

// The failure of a request that the server has refused. The player has been told why.
struct RequestRefusedError : Error {
    explicit RequestRefusedError(int status);

    int Status;
};

// A request that waits for its reply.
struct RpcInfo {
    void SetResult(PacketNetBase packet) const { tcs.SetResult(std::move(packet)); }
    void SetException(std::exception_ptr error) const { tcs.SetError(std::move(error)); }
    Task<PacketNetBase> Wait() const { return tcs.GetTask(); }

    std::shared_ptr<const NetMessage> RequestData;
    UserData Context;
    TaskSource<PacketNetBase> tcs{};
    bool IsSent = false; // it has gone out, on the connection that is open or was the last
};

// The connection to the game server: it pairs requests with replies, keeps the line alive and brings it back.
class WebSocketNetworkComponent final : public FrameworkComponent {
public:
    static constexpr int REC_MAXBUFFERSIZE = GameFrame::kLongestBody;
    static constexpr int PACKETHEADLEN = GameFrame::kServerHeaderLength;

    // Sends a copy of the message, at once or, while there is no connection, after the next login.
    //
    //     GameEntryBusiness::WebSocket().Request(MID::EquipSellReq, request);
    //
    // The task may be dropped. It ends after the reply's handler has run, fails with a RequestRefusedError when the
    // server refuses, and is cancelled when the reply cannot be read or when the connection drops after the request
    // has gone out: the server answers on the connection that a request came by, so that reply never comes. A request
    // that is still queued keeps waiting for the next login. `context` comes back as the packet's Context.
    Task<PacketNetBase> Request(MID id, const NetMessage& msg, UserData context = {});

    // Connects, unless a connection is open or being made.
    void InitNetwork(const std::string& host, int port);
    // Tries again in a moment; after three tries it asks the player first.
    void Reconnect();
    // Ends all reconnecting for this run.
    void OnKickOut();
    // Starts the wait for the next heartbeat anew.
    void ResetTime();

    void OnRecive(const ServerReciveEventArgs& e);

    bool IsInReconnect = false;
    bool IsKickOut = false;
    int ReloginNum = 0;

private:
    struct OfflineRequest {
        MID id;
        std::shared_ptr<const NetMessage> msg;
        int rpcId;
    };

    void OnCreate() override;
    void OnFrame() override;

    void DoRequest(MID id, const NetMessage& msg, int rpcId);
    PacketNetBase MakePacket(int messageId, std::string_view body);
    void OnHeartResponse(const talvenor::HeartResponse& response);
    void OnServerDisconnectEventArgs();
    void CancelLostReplies();
    void AskToReconnect();
    void OnReconnectDue();
    Task<> RequestOfflineMessage();

    std::shared_ptr<std::string> m_pReciveBuff;
    std::string m_stream;
    int64_t nowTime = 0; // of the last traffic, in milliseconds
    std::deque<OfflineRequest> OfflineMessage;
    int rpc = 0;
    std::unordered_map<int, RpcInfo> requestCallbacks;
    int m_Timer = 0;
    Task<> m_GiveUpPrompt;
};

} // namespace Vantor
