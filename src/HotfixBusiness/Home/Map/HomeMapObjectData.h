#pragma once

#include "Engine/Core/Assets.h"
#include "Engine/Core/Node.h"

namespace Vantor {

// The points at which the tables place buildings and trees.
struct HomeMapObjectData final : Asset {
    struct ChildInfo {
        void Load(const Fields& fields);

        std::string name; // the point's number
        Vec3 position{0};
    };

    static std::shared_ptr<const HomeMapObjectData> Load(const std::string& path);
    void Load(const Fields& fields);

    std::vector<ChildInfo> childInfos;
};

// For whoever lays out a map: takes the points from the children of its node.
class HomeMapGetPoint final : public Behaviour {
public:
    void CollectChildObjectData();

    std::shared_ptr<HomeMapObjectData> childObjectData;
};

} // namespace Vantor
