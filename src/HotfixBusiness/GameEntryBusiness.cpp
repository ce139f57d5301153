#include "HotfixBusiness/GameEntryBusiness.h"

#include "HotfixBusiness/Net/WebSocketNetworkComponent.h"

namespace Vantor::GameEntryBusiness {

ModuleComponent& Module()
{
    return Components::Get<ModuleComponent>();
}

WebSocketNetworkComponent& WebSocket()
{
    return Components::Get<WebSocketNetworkComponent>();
}

// TODO(BattleComponent2): define Battle2().

} // namespace Vantor::GameEntryBusiness
