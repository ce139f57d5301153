#pragma once

#include "Framework/Entity/EntityLogic.h"

namespace Vantor {

struct MapObjData;

// An object of the map, placed by the MapObjData that it is shown with.
class MapObjEntity final : public EntityLogic {
public:
    std::shared_ptr<const MapObjData> mapObjData;

private:
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override { mapObjData.reset(); }
};

// The class that is reserved for the ground.
class GroundEntity final : public EntityLogic {};

} // namespace Vantor
