#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Task.h"
#include "Main.Runtime/Utility/Singleton.h"

#include <map>

namespace Vantor {

class PlayerEntity;
class RoleNpcEntity;

// Shows and hides the characters of a visit to the home.
class PlayerEntityManager final : public Singleton<PlayerEntityManager> {
public:
    void Init() {}
    Ref<PlayerEntity> GetPlayerEntity() const { return playerEntity; }

    // Shows the player's character and has the home's camera follow it.
    Task<> LoadPreLoadPlayerObj();
    // Fails for an id that is in use.
    Task<> LoadPreLoadRoleObj(int id, Vec3 pos, int dir, std::string action);
    void HideRole(int id);
    // Also those that are still loading.
    void ClearAll();

    Ref<PlayerEntity> playerEntity; // tests false while the player is away
    Ref<RoleNpcEntity> roleNpcEntity;
    std::map<int, int> roleNpcEntities; // their entity ids

private:
    int m_PlayerEntityId = 0;
};

} // namespace Vantor
