#pragma once

#include "Engine/Core/Node.h"

namespace Vantor {

// Adds, as it is created, the entity and sound groups that the game takes for granted.
// Template fields: entityGroups (names), soundGroups (a list of {name agents}; 5 agents).
class StartupGroups final : public Behaviour {
public:
    void Load(const Fields& fields) override;

private:
    struct SoundGroupEntry {
        void Load(const Fields& fields);

        std::string name;
        int agents = 5;
    };

    void OnCreate() override;

    std::vector<std::string> m_EntityGroups;
    std::vector<SoundGroupEntry> m_SoundGroups;
};

} // namespace Vantor
