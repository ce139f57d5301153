#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Vantor::Server {

// Amounts by attribute id; percentages are in ten-thousandths.
using AttributeValues = std::map<int, double>;

struct Hero {
    int level = 1;
    int star = 0;
    int stage = 1;
};

struct Cannon {
    int level = 1;
    int copies = 0;
};

// A piece of equipment.
struct Piece {
    int rowId = 0;
    int quality = 0;
    AttributeValues lines;
    int wornIn = 0; // the equipment scheme, 0 for none
};

// A line-up scheme. Empty slots have no entry.
struct Scheme {
    std::string name;
    int equipScheme = 1;
    std::map<int, int> heroes;  // by position
    std::map<int, int> cannons; // by slot
};

// The counters of one kind of supply box.
struct Box {
    int adCount = 0;
    int opened = 0;
};

struct Dungeon {
    int level = 0;
    int adCount = 0;
};

// The current main task; its id is 0 once the chain has ended.
struct CurrentTask {
    int id = 0;
    int progress = 0;
    bool finished = false;

    bool operator==(const CurrentTask&) const = default;
};

struct Home {
    std::map<int, int> buildings; // the wood paid toward the next level, by standing row
    std::set<int> buildable;      // rows
    std::map<int, int> workers;   // the peasant's sex, by work slot
    std::map<int, int> stocks;    // by building type
    int peasants = 0;
    int carriedWood = 0;
    float x = 0;
    float y = 0;
    bool enteredSinceLogin = false;
};

// Everything that the server knows of one player, and all that it saves.
struct Player {
    int64_t uid = 0;
    std::string account;
    int64_t createTime = 0;
    int loginCount = 0;
    int64_t date = 0;  // of the last day change, in days since 1970
    int serverDay = 0; // as of the last look at the unlock conditions

    std::map<int, int64_t> numbers; // by NumberInfoType
    std::map<int, int64_t> items;
    std::map<int, AttributeValues> attributes; // by AttributeSourceType, as the client was last told

    std::set<int> functions;
    std::set<int> guides;
    CurrentTask task;
    std::set<int> doneTasks;
    int signInDays = 1;
    int claimedDays = 0;

    int paidMainLevel = 0; // the highest level whose first reward was granted
    std::map<int, Dungeon> dungeons;
    int runningDungeon = 0;

    std::map<int, Hero> heroes;
    std::map<int, int> heroSets; // compendium levels by group
    std::map<int, Cannon> cannons;
    std::map<int, int> cannonSets;
    std::map<int, Box> boxes;
    int boxLevel = 1;
    int64_t boxExp = 0;

    std::map<int, Piece> pieces; // by uid
    int lastPieceUid = 0;
    std::map<int, Scheme> schemes;
    int schemeInUse = 1;

    Home home;
};

// The value under a key, or the default of its type.
template <class Value>
Value ValueOr(const std::map<int, Value>& map, int key)
{
    const auto found = map.find(key);
    return found == map.end() ? Value{} : found->second;
}

} // namespace Vantor::Server
