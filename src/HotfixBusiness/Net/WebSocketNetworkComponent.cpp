/*
 * Pairs requests to the game server with their replies by a running number, keeps the line alive
 * and restores it after a loss. Request enters each awaited message in requestCallbacks and either
 * sends it or queues it in OfflineMessage; OnRecive takes the entry out again, runs the handlers
 * and then ends the task. A disconnect cancels what was already sent and starts Reconnect, while
 * the queued messages wait for the login to finish and go out then under their old numbers.
 */
#include "HotfixBusiness/Net/WebSocketNetworkComponent.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Time.h"
#include "HotfixBusiness/Event/LoginEvents.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/Net/ConnectionPrompts.h"
#include "HotfixBusiness/Net/LoginModule.h"
#include "HotfixBusiness/Net/NetHandler.h"
#include "HotfixBusiness/Net/ServerModule.h"
#include "HotfixBusiness/Net/SoketClient.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "Main.Runtime/Services/TraceEventMgr.h"
#include "Messages/game/HallLoginMessage.pb.h"

#include <map>

namespace Vantor {
namespace {

constexpr Milliseconds kSilenceBeforeHeartbeat = 5s;
constexpr Milliseconds kReconnectPause = 2s;
constexpr Milliseconds kReplayPause = 20ms;
constexpr int kSilentAttempts = 3;

bool IsConnected()
{
    return !SoketClient::Instance().IsDisConnected();
}

} // namespace

VANTOR_CLASS(WebSocketNetworkComponent);

RequestRefusedError::RequestRefusedError(int status)
    : Error(Format("The server has refused the request with status {0}", status)), Status(status)
{}

void WebSocketNetworkComponent::OnCreate()
{
    using Self = WebSocketNetworkComponent;

    FrameworkComponent::OnCreate();
    NetHandler::Instance().Register(MID::HeartRes, Ref<Self>(this), &Self::OnHeartResponse);
    EventComponent& events = GameEntry::Event();
    events.Subscribe<ServerConnectSuccessEventArgs>(this, &Self::ResetTime);
    events.Subscribe(this, &Self::OnRecive);
    // The replay waits for the login and not just for the open socket, which only restarts the
    // heartbeat clock.
    events.Subscribe<LoginFinishEventArgs>(this, [this] { RequestOfflineMessage(); });
    events.Subscribe<ServerDisconnectEventArgs>(this, &Self::OnServerDisconnectEventArgs);
}

void WebSocketNetworkComponent::InitNetwork(const std::string& host, int port)
{
    // Packets kept from the previous connection hold their own reference to the old buffer.
    m_pReciveBuff.reset();
    const char* scheme = ServerModule::Instance().GetServerInfo().ssl ? "wss" : "ws";
    SoketClient::Instance().address = fmt::format("{}://{}:{}", scheme, host, port);
    SoketClient::Instance().initClient();
}

// ---- Requests and replies

Task<PacketNetBase> WebSocketNetworkComponent::Request(MID id, const NetMessage& msg, UserData context)
{
    const int rpcId = ++rpc;
    // The message may wait in the queue and comes back with the reply through GetSendMsg, so it
    // must outlive the caller's object.
    std::shared_ptr<NetMessage> copy(msg.New());
    copy->CopyFrom(msg);

    const RpcInfo request{.RequestData = copy, .Context = std::move(context)};
    // Nothing answers a move, and every drag sends one.
    if (id != MID::HomePlayerMoveReq) {
        // The entry must exist before DoRequest runs, which looks it up to mark it as sent.
        requestCallbacks.insert_or_assign(rpcId, request);
    }
    if (IsConnected()) {
        DoRequest(id, msg, rpcId);
    } else {
        if (id != MID::HeartReq) {
            OfflineMessage.push_back({id, copy, rpcId});
        }
        Reconnect();
    }
    return request.Wait();
}

void WebSocketNetworkComponent::DoRequest(MID id, const NetMessage& msg, int rpcId)
{
    m_stream.clear();
    // The header states the body's length, so it is written from ByteSizeLong before the body
    // itself is appended.
    GameFrame::AppendRequestHeader(m_stream, id, rpcId, static_cast<int>(msg.ByteSizeLong()));
    msg.AppendToString(&m_stream);
    SoketClient::Instance().SendAsync(m_stream);
    if (const auto waiting = requestCallbacks.find(rpcId); waiting != requestCallbacks.end()) {
        waiting->second.IsSent = true;
    }
}

void WebSocketNetworkComponent::OnRecive(const ServerReciveEventArgs& e)
{
    // Whatever arrives counts as traffic, even a frame that cannot be read, and puts off the next
    // heartbeat.
    ResetTime();
    const std::optional<GameFrame::ServerPacket> frame = GameFrame::ReadServerPacket(e.dataBtytes);
    if (!frame) {
        return;
    }
    // The entry leaves the table before handlers or waiting code run, as these may send requests
    // and change the table. For a push there is no entry, and the handle is empty.
    const auto request = requestCallbacks.extract(frame->rpcId);
    if (frame->status != GameFrame::kStatusSuccess) {
        UIHelper::Toast(Localize(Format("ServerError_{0}", frame->status)));
        if (request) {
            request.mapped().SetException(std::make_exception_ptr(RequestRefusedError(frame->status)));
        }
        return;
    }
    if (!frame->body) {
        return;
    }
    PacketNetBase packet = MakePacket(frame->messageId, *frame->body);
    if (request) {
        packet.SetSendMsg(request.mapped().RequestData);
        packet.Context = request.mapped().Context;
    }
    // Handlers come first, so code that awaits the reply finds their work done. The packet is
    // moved away only after that.
    NetHandler::Instance().OnPakckage(packet);
    if (request) {
        request.mapped().SetResult(std::move(packet));
    }
}

PacketNetBase WebSocketNetworkComponent::MakePacket(int messageId, std::string_view body)
{
    // One buffer serves all packets, unless somebody has kept the last one.
    if (m_pReciveBuff.use_count() != 1) {
        m_pReciveBuff = std::make_shared<std::string>();
    }
    m_pReciveBuff->assign(body);

    PacketNetBase packet;
    packet.Code = static_cast<MID>(messageId);
    // Parse looks the message class up by this number, not by the public Code.
    packet.SetCode(messageId);
    packet.Data = m_pReciveBuff;
    packet.Length = static_cast<int>(body.size());
    return packet;
}

// ---- The heartbeat

void WebSocketNetworkComponent::ResetTime()
{
    nowTime = Time::UtcMilliseconds();
}

void WebSocketNetworkComponent::OnFrame()
{
    // With the last traffic at 10000 ms, a frame at 15000 sends nothing yet and one at 15001 does.
    // Resetting the clock first keeps the following frames from sending more while the reply is on
    // its way.
    if (IsConnected() && Milliseconds(Time::UtcMilliseconds() - nowTime) > kSilenceBeforeHeartbeat) {
        ResetTime();
        Request(MID::HeartReq, talvenor::HeartRequest());
    }
}

void WebSocketNetworkComponent::OnHeartResponse(const talvenor::HeartResponse& response)
{
    GetModule<UserInfoModule>().SetServerTime(response.servertime());
}

// ---- Reconnecting

void WebSocketNetworkComponent::OnServerDisconnectEventArgs()
{
    TraceEventMgr::Instance().OnOfflineReport(ToText(ServerModule::Instance().CellId()),
                                              ToText(GetModule<LoginModule>().UID));
    CancelLostReplies();
    Reconnect();
}

void WebSocketNetworkComponent::CancelLostReplies()
{
    std::map<int, RpcInfo> lost;
    std::erase_if(requestCallbacks, [&lost](const auto& entry) {
        // An unsent request keeps its entry, because the replay will send it under the same number
        // and its reply must still find it.
        if (!entry.second.IsSent) {
            return false;
        }
        lost.insert(entry);
        return true;
    });
    // Cancelled once out of the table, since one who waited may send anew as it ends; and in the order that they were
    // made, so that those sent anew keep it.
    for (const auto& [rpcId, request] : lost) {
        request.tcs.Cancel();
    }
}

void WebSocketNetworkComponent::Reconnect()
{
    // The flag stays set during the pause and while the prompt is open, so further disconnects and
    // offline requests start no second attempt.
    if (IsInReconnect || IsKickOut) {
        return;
    }
    IsInReconnect = true;
    // Attempts 1 to 3 each wait 2 seconds behind the loading view; the fourth asks the player
    // instead.
    if (++ReloginNum > kSilentAttempts) {
        AskToReconnect();
        return;
    }
    UIHelper::ShowELoading(true, Localize(LanguageKey::Show_Text_10114));
    m_Timer = GameEntry::Timer().AddOnceTimer(this, kReconnectPause, [this] { OnReconnectDue(); });
}

void WebSocketNetworkComponent::OnReconnectDue()
{
    // Cleared before connecting, so that the disconnect event of a failed attempt can start the
    // next one.
    IsInReconnect = false;
    // With this flag ConnectServer reports a reconnect, and a list that has to be fetched again
    // connects on arrival.
    ServerModule::Instance().ReconnectFlag = true;
    ServerModule::Instance().ConnectServer();
}

void WebSocketNetworkComponent::AskToReconnect()
{
    m_GiveUpPrompt = ConnectionPrompts::OfferRetry(WhileAlive(this, [this] {
        // Both values must be reset before the call, or Reconnect would return at its first test
        // or ask again at once.
        ReloginNum = 0;
        IsInReconnect = false;
        Reconnect();
    }));
}

void WebSocketNetworkComponent::OnKickOut()
{
    // OnReconnectDue does not look at IsKickOut, so a timer left running would still connect.
    GameEntry::Timer().CancelTimerCheckExist(m_Timer);
    m_GiveUpPrompt.Cancel();
    IsKickOut = true;
    UIHelper::HideELoading();
}

Task<> WebSocketNetworkComponent::RequestOfflineMessage()
{
    // The queue is taken over whole, so requests made during the pauses below collect in a fresh
    // one.
    std::deque<OfflineRequest> unsent = std::exchange(OfflineMessage, {});
    for (; !unsent.empty() && IsConnected(); unsent.pop_front()) {
        DoRequest(unsent.front().id, *unsent.front().msg, unsent.front().rpcId);
        co_await Delay(kReplayPause);
    }
    // What could not be sent goes back ahead of newer requests, which keeps the order. If the line
    // drops in the pause after the first of three, the other two return here.
    OfflineMessage.insert(OfflineMessage.begin(), unsent.begin(), unsent.end());
}

} // namespace Vantor
