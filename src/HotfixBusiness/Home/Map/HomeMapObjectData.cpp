/*
 * Reads the named points of a map from a JSON asset, and gathers them from a node's children for
 * whoever lays out the map.
 */
#include "HotfixBusiness/Home/Map/HomeMapObjectData.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"

namespace Vantor {

VANTOR_CLASS(HomeMapGetPoint);

void HomeMapObjectData::ChildInfo::Load(const Fields& fields)
{
    fields.Read("name", name);
    fields.Read("position", position);
}

std::shared_ptr<const HomeMapObjectData> HomeMapObjectData::Load(const std::string& path)
{
    // Filled while still mutable, then handed out as const, so those who load the points cannot
    // change them.
    const auto points = std::make_shared<HomeMapObjectData>();
    ReadJsonAsset(path, *points);
    return points;
}

void HomeMapObjectData::Load(const Fields& fields)
{
    fields.Read("childInfos", childInfos);
}

void HomeMapGetPoint::CollectChildObjectData()
{
    if (!childObjectData) {
        Log::Error("Please assign a ChildObjectData asset.");
        return;
    }
    // Cleared first, so collecting again replaces the points instead of doubling them. The
    // positions are relative to this node.
    childObjectData->childInfos.clear();
    for (const auto& child : GetNode().ChildList()) {
        childObjectData->childInfos.push_back({child->Name(), child->LocalPosition()});
    }
    Log::Info("Child object data collected.");
}

} // namespace Vantor
