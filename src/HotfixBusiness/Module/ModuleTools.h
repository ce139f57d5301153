#pragma once

#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/Net/LoginModule.h"
#include "HotfixBusiness/Net/ServerModule.h"
#include "HotfixBusiness/Net/WebSocketNetworkComponent.h"
#include "HotfixFramework.Runtime/GameEntry.h"

// Shorthands for the bodies of the data modules.
namespace Vantor::ModuleTools {

inline Task<PacketNetBase> Send(MID id, const NetMessage& request, UserData context = {})
{
    return GameEntryBusiness::WebSocket().Request(id, request, std::move(context));
}

template <EventRecord Record, typename... Values>
void Fire(Values&&... values)
{
    GameEntry::Event().Fire(Record::Create(std::forward<Values>(values)...));
}

// What a map holds under a key, or else 0 or null.
template <typename Map>
typename Map::mapped_type ValueOrEmpty(const Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

// The first key that holds a value, or 0.
inline int KeyOf(const std::map<int, int>& map, int value)
{
    const auto found = std::ranges::find(map, value, &std::pair<const int, int>::second);
    return found == map.end() ? 0 : found->first;
}

// The level of each group of a compendium.
template <typename Entries>
std::map<int, int> LevelsByGroup(const Entries& entries)
{
    std::map<int, int> levels;
    for (const auto& entry : entries) {
        levels[entry.group()] = entry.level();
    }
    return levels;
}

inline UserInfoModule& User()
{
    return GetModule<UserInfoModule>();
}

// Who an analytics report is about.
inline int64_t PlayerId()
{
    return GetModule<LoginModule>().UID;
}

inline int ServerId()
{
    return ServerModule::Instance().CellId();
}

} // namespace Vantor::ModuleTools
