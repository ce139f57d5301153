/*
 * Downloads the server list, with a few retries, and hands the chosen server to the WebSocket
 * component. A good list either goes out as an event or, when reconnecting, leads straight to
 * ConnectServer; a failed download or an empty list ends in a prompt that starts the fetch again.
 * ReconnectFlag carries that choice across the fetch and the prompt.
 */
#include "HotfixBusiness/Net/ServerModule.h"

#include "Engine/Net/Http.h"
#include "HotfixBusiness/Event/LoginEvents.h"
#include "HotfixBusiness/Net/ConnectionPrompts.h"
#include "HotfixBusiness/Net/LoginModule.h"
#include "HotfixBusiness/Net/WebSocketNetworkComponent.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "Main.Runtime/Services/TraceEventMgr.h"
#include "Main.Runtime/Settings/VantorSettingsUtils.h"

#include <nlohmann/json.hpp>

namespace Vantor {

// A field that is absent from an entry keeps the default given in ServerInfo.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ServerInfo, cellId, id, ip, name, port, ssl)

namespace {

constexpr Seconds kFetchPause = 2s;

// Empty for a document that is no server list.
std::vector<ServerInfo> ReadGateServers(const std::string& document)
{
    try {
        return nlohmann::json::parse(document).at("gateServers").get<std::vector<ServerInfo>>();
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("The server list cannot be read: {}", error.what());
        return {};
    }
}

} // namespace

void ServerModule::RequestSeverList(bool isReconnect)
{
    ReconnectFlag = isReconnect;
    // An earlier fetch must not go on beside the new one, since both write serverList and
    // m_ConnectCount.
    m_Fetch.Cancel();
    m_Fetch = TryRequestSeverList();
}

Task<> ServerModule::TryRequestSeverList()
{
    serverList.clear();
    for (m_ConnectCount = 0;;) {
        const HttpResponse response = co_await Http::Get(VantorSettingsUtils::GetServerListURL());
        if (!response.IsError()) {
            TakeServerList(response.body);
            co_return;
        }
        // Three failed downloads end the fetch, with a pause after the first and the second, so
        // about 4 seconds of waiting in all.
        if (++m_ConnectCount >= MAX_RECONNECT_COUNT) {
            GameEntry::Event().Fire(RequestSeverListFailureEventArgs::Create());
            OfferAnotherFetch();
            co_return;
        }
        co_await Delay(kFetchPause);
    }
}

void ServerModule::TakeServerList(const std::string& document)
{
    serverList = ReadGateServers(document);
    if (serverList.empty()) {
        OfferAnotherFetch();
    } else if (ReconnectFlag) {
        ConnectServer();
    } else {
        GameEntry::Event().FireNow(RequestSeverListSuccessEventArgs::Create(serverList));
    }
}

void ServerModule::OfferAnotherFetch()
{
    // The flag is read when the player retries, not when the prompt is made.
    ConnectionPrompts::OfferRetry(WhileAlive(this, [this] { RequestSeverList(ReconnectFlag); }));
}

void ServerModule::ConnectServer()
{
    if (serverList.empty()) {
        Log::Error("服务器列表为空");
        GameEntry::Event().Fire(RequestSeverListFailureEventArgs::Create());
        return;
    }
    // A server selected earlier is kept, even when a newer list has arrived since.
    if (!m_ServerInfo) {
        m_ServerInfo = serverList.front();
    }
    ConnectServer(*m_ServerInfo);
}

void ServerModule::ConnectServer(ServerInfo server)
{
    if (ReconnectFlag) {
        // This runs before the selection changes, so the report names the cell that was selected
        // until now.
        TraceEventMgr::Instance().OnPlayerReConnect(ToText(CellId()), ToText(GetModule<LoginModule>().UID));
    }
    // The selection must be stored before InitNetwork, which reads it back through GetServerInfo
    // to choose between ws and wss and would otherwise meet the exception there.
    m_ServerInfo = server;
    GameEntryBusiness::WebSocket().InitNetwork(server.ip, server.port);
}

const ServerInfo& ServerModule::GetServerInfo() const
{
    if (!m_ServerInfo) {
        throw Error("No server has been selected");
    }
    return *m_ServerInfo;
}

} // namespace Vantor
