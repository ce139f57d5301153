/*
 * Events that report how fetching the server list and logging in went; listeners get the servers
 * themselves only with the list's success.
 */
#pragma once

#include "Framework/Event/GameEvent.h"
#include "HotfixBusiness/Net/ServerInfo.h"

namespace Vantor {

struct RequestSeverListSuccessEventArgs : ClearedGameEvent<RequestSeverListSuccessEventArgs> {
    std::vector<ServerInfo> ServerInfos;
};

// It carries no reason, so a listener learns just that the request failed.
struct RequestSeverListFailureEventArgs : GameEvent<RequestSeverListFailureEventArgs> {};
struct LoginSuccessEventArgs : GameEvent<LoginSuccessEventArgs> {};
struct LoginFailureEventArgs : GameEvent<LoginFailureEventArgs> {};
// Fired before the modules' LoginFinish.
struct LoginFinishEventArgs : GameEvent<LoginFinishEventArgs> {};
// Fired after it.
struct LoginAllCompleteEventArgs : GameEvent<LoginAllCompleteEventArgs> {};

} // namespace Vantor
