#pragma once

#include "HotfixBusiness/Module/ModuleComponent.h"

namespace Vantor {

class BattleComponent2;
class WebSocketNetworkComponent;

// How game code reaches the game's own components. An accessor throws while there is none.
namespace GameEntryBusiness {

ModuleComponent& Module();
WebSocketNetworkComponent& WebSocket();
BattleComponent2& Battle2();

} // namespace GameEntryBusiness

// The usual way to a module: GetModule<ItemModule>().GetItemCount(id).
template <std::derived_from<BaseModule> T>
T& GetModule()
{
    return GameEntryBusiness::Module().GetModule<T>();
}

} // namespace Vantor
