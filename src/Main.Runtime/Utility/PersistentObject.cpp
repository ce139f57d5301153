#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Node.h"

namespace Vantor {

// Keeps its node when the scene that brought it is unloaded, by making it a root of its own.
class PersistentObject final : public Behaviour {
    void OnCreate() override { GetNode().SetParent(nullptr); }
};

VANTOR_CLASS(PersistentObject);

} // namespace Vantor
