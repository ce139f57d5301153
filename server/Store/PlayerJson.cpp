/*
 * Converts a player to JSON text and back, through conversion functions that the library's macros
 * generate from lists of fields. The names in those lists are also the keys of the saved text, so
 * a renamed member no longer finds its value in older saves and takes its default. JsonAt converts
 * the whole player in the same way and then picks one part of it.
 */
#include "server/Store/PlayerJson.h"

#include <nlohmann/json.hpp>

// Records by id are written as an object, which the library would make a list of pairs.
template <class Value>
struct nlohmann::adl_serializer<std::map<int, Value>> {
    static void to_json(json& object, const std::map<int, Value>& map)
    {
        // Set before the loop so that an empty map is written as {} and not as null. The map {7:
        // 2} becomes {"7": 2}.
        object = json::object();
        for (const auto& [key, value] : map) {
            object[std::to_string(key)] = value;
        }
    }

    static void from_json(const json& object, std::map<int, Value>& map)
    {
        for (const auto& [key, value] : object.items()) {
            // A key that does not start with a number makes std::stoi throw, so the whole load
            // fails and no entry is dropped silently.
            value.get_to(map[std::stoi(key)]);
        }
    }
};

namespace Vantor::Server {

// A key that the text lacks takes the value of a default-constructed object, and a key that is not
// listed is ignored.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Hero, level, star, stage)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Cannon, level, copies)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Piece, rowId, quality, lines, wornIn)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Scheme, name, equipScheme, heroes, cannons)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Box, adCount, opened)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Dungeon, level, adCount)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CurrentTask, id, progress, finished)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Home, buildings, buildable, workers, stocks, peasants, carriedWood, x,
                                                y, enteredSinceLogin)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Player, uid, account, createTime, loginCount, date, serverDay, numbers,
                                                items, attributes, functions, guides, task, doneTasks, signInDays,
                                                claimedDays, paidMainLevel, dungeons, runningDungeon, heroes, heroSets,
                                                cannons, cannonSets, boxes, boxLevel, boxExp, pieces, lastPieceUid,
                                                schemes, schemeInUse, home)

std::string ToJson(const Player& player)
{
    return nlohmann::json(player).dump();
}

Player PlayerFromJson(const std::string& text)
{
    return nlohmann::json::parse(text).get<Player>();
}

std::string JsonAt(const Player& player, const std::string& pointer)
{
    const nlohmann::json all = player;
    // Text that is neither empty nor begins with a slash throws here. A well-formed path that
    // leads nowhere gives "null" below.
    const nlohmann::json::json_pointer path(pointer);
    return all.contains(path) ? all.at(path).dump() : "null";
}

} // namespace Vantor::Server
