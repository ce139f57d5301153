#include "HotfixBusiness/GameEntryBusiness.h"

namespace Vantor::GameEntryBusiness {

ModuleComponent& Module()
{
    return Components::Get<ModuleComponent>();
}

// TODO(WebSocketNetworkComponent): define WebSocket().

// TODO(BattleComponent2): define Battle2().

} // namespace Vantor::GameEntryBusiness
