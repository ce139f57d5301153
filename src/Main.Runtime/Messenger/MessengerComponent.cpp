#include "Main.Runtime/Messenger/MessengerComponent.h"

#include "Engine/Core/ClassRegistry.h"

#include <algorithm>

namespace Vantor {

VANTOR_CLASS(MessengerComponent);

void MessengerManager::RegisterEvent(uint32_t eventName, const RegistFunction& function)
{
    m_dispathcerMap[eventName].push_back(function);
}

void MessengerManager::UnRegisterEvent(uint32_t eventName, const RegistFunction& function)
{
    const auto entry = m_dispathcerMap.find(eventName);
    if (entry == m_dispathcerMap.end()) {
        return;
    }
    std::vector<RegistFunction>& functions = entry->second;
    if (const auto last = std::find(functions.rbegin(), functions.rend(), function); last != functions.rend()) {
        functions.erase(std::next(last).base());
    }
}

UserData MessengerManager::SendEvent(uint32_t eventName, const MessengerArgs& args) const
{
    UserData result;
    if (const auto entry = m_dispathcerMap.find(eventName); entry != m_dispathcerMap.end()) {
        // A copy, as a function may register or unregister.
        for (const RegistFunction& function : std::vector(entry->second)) {
            if (function.IsAlive()) {
                result = function(args);
            }
        }
    }
    return result;
}

} // namespace Vantor
