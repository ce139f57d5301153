/*
 * Stores the tree as a flat map from full paths to values, so parents need no entry.
 */
#include "Framework/Base/DataNodeComponent.h"

namespace Vantor {

UserData DataNodeComponent::GetData(std::string_view path) const
{
    const auto found = m_Values.find(path);
    return found == m_Values.end() ? UserData() : found->second;
}

void DataNodeComponent::RemoveNode(const std::string& path)
{
    // With the dot, removing "Player" takes "Player.Name" but spares "Players".
    const std::string below = path + '.';
    std::erase_if(m_Values, [&](const auto& entry) { return entry.first == path || entry.first.starts_with(below); });
}

} // namespace Vantor
