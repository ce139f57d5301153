/*
 * Looks each component up by its type on every call and keeps no reference, so callers get
 * whatever is registered at that moment.
 */
#include "HotfixBusiness/GameEntryBusiness.h"

#include "HotfixBusiness/Battle/BattleComponent2.h"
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

BattleComponent2& Battle2()
{
    return Components::Get<BattleComponent2>();
}

} // namespace Vantor::GameEntryBusiness
