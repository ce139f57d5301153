#pragma once

#include "Framework/Entity/EntityLogic.h"

namespace Vantor {

// Describes an entity to be shown, and is handed to it as its user data.
class EntityData {
public:
    EntityData(int entityId, int typeId, std::string assetName)
        : AssetName(std::move(assetName)), m_Id(entityId), m_TypeId(typeId)
    {}

    int Id() const { return m_Id; }
    int TypeId() const { return m_TypeId; }

    std::string AssetName; // below the folder of the entities' templates
    Vec3 Position{0};
    Quat Rotation{0, 0, 0, 0};
    bool IsOwner = false;

private:
    int m_Id;
    int m_TypeId;
};

// An entity that announces its showing through the messenger, unless its id is a reserved one, and can hide itself.
class EntityLogicBase : public EntityLogic {
public:
    static constexpr int kLastReservedId = 10000;

    void Close();

protected:
    // An override calls this one first.
    void OnShow(const UserData& userData) override;
};

} // namespace Vantor
