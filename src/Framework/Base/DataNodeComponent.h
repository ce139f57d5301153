#pragma once

#include "Engine/Core/UserData.h"
#include "Framework/Base/FrameworkComponent.h"

#include <map>

namespace Vantor {

// Values kept for the run in a tree of dotted paths, such as "Player.Name".
class DataNodeComponent final : public FrameworkComponent {
public:
    // None for a path that holds no value.
    UserData GetData(std::string_view path) const;
    void SetData(const std::string& path, UserData value) { m_Values[path] = std::move(value); }
    // Removes the value with all those below it.
    void RemoveNode(const std::string& path);
    void Clear() { m_Values.clear(); }

private:
    std::map<std::string, UserData, std::less<>> m_Values;
};

} // namespace Vantor
