/*
 * Records that the entity component queues when a show succeeds or fails and when a hide is
 * complete, each with the user data of that call.
 */
#pragma once

#include "Framework/Entity/EntityLogic.h"
#include "Framework/Event/GameEvent.h"

namespace Vantor {

// `Entity` tests false if it was hidden again before the delivery.
struct ShowEntitySuccessEventArgs : ClearedGameEvent<ShowEntitySuccessEventArgs> {
    int EntityId = 0;
    EntityLogicType LogicType;
    Ref<EntityLogic> Entity;
    Vantor::UserData UserData;
};

// Names the asset, as there is no entity to refer to.
struct ShowEntityFailureEventArgs : ClearedGameEvent<ShowEntityFailureEventArgs> {
    int EntityId = 0;
    std::string EntityAssetName;
    std::string ErrorMessage;
    Vantor::UserData UserData;
};

// Carries only the id, since the instance is already recycled when this is queued.
struct HideEntityCompleteEventArgs : ClearedGameEvent<HideEntityCompleteEventArgs> {
    int EntityId = 0;
    Vantor::UserData UserData;
};

} // namespace Vantor
