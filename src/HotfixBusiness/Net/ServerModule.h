#pragma once

#include "Engine/Core/Task.h"
#include "HotfixBusiness/Net/ServerInfo.h"
#include "Main.Runtime/Utility/Singleton.h"

#include <optional>

namespace Vantor {

// Fetches the list of game servers, remembers the chosen one and connects to it.
class ServerModule final : public SingletonBehaviour<ServerModule> {
public:
    static constexpr int MAX_RECONNECT_COUNT = 3;

    // With `isReconnect` the list is not announced: its arrival connects at once.
    void RequestSeverList(bool isReconnect);
    bool IsServerListBack() const { return !serverList.empty(); }

    // To the selected server, or else the first of the list.
    void ConnectServer();
    void ConnectServer(ServerInfo server);

    // Throws before the first connection.
    const ServerInfo& GetServerInfo() const;
    // The selected server's id; 0 before the first connection.
    int CellId() const { return m_ServerInfo ? m_ServerInfo->cellId : 0; }

    std::vector<ServerInfo> serverList;
    bool ReconnectFlag = false;

private:
    Task<> TryRequestSeverList();
    void TakeServerList(const std::string& document);
    void OfferAnotherFetch();

    std::optional<ServerInfo> m_ServerInfo;
    int m_ConnectCount = 0;
    Task<> m_Fetch;
};

} // namespace Vantor
