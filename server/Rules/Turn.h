#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "HotfixCommon/Config/Tables.h"
#include "Messages/Mid.pb.h"
#include "Messages/game/HallUserMessage.pb.h"
#include "server/Rules/Dice.h"
#include "server/Rules/Packet.h"
#include "server/Rules/Player.h"

namespace Vantor::Server {

using talvenor::MID;
using Key = talvenor::NumberInfoType;

constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;
constexpr int kTenThousand = 10000; // the unit of rates and percentages

// What the rules go by, apart from the player. Times are Unix seconds.
struct World {
    const cfg::Tables& tables;
    Dice dice{0};
    int64_t now = 0;
    int64_t openTime = 0; // when this server first ran
    int zone = 0;         // whole hours ahead of UTC, 0 to 23
    bool allowsGameMaster = false;
};

// One change of one player, by a request, a timer or a command, and the packets that tell the client of it.
// It works on a copy of the player, which is kept only if the turn comes to its end.
class Turn {
public:
    Turn(World& world, Player player, const Request* request = nullptr);

    int64_t Number(Key key) const { return ValueOr(player.numbers, key); }
    int SmallNumber(Key key) const { return static_cast<int>(Number(key)); }

    // Stores the numbers and sends them in one push, in this order.
    void SetNumbers(const std::vector<std::pair<Key, int64_t>>& numbers);

    void Push(MID id, const google::protobuf::MessageLite& message);
    void Reply(const google::protobuf::MessageLite& message);
    void Reply();

    World& world;
    const cfg::Tables& tables;
    const cfg::Const_Type& constants;
    const int64_t now;
    Player player;
    CurrentTask taskAsSent;
    std::vector<Packet> packets;
    bool hasReplied = false;

private:
    void ReplyWith(std::string body);

    const Request* m_Request;
};

// For the fields that are only 32 bits wide on the wire.
inline int Saturated(int64_t value)
{
    return static_cast<int>(std::min<int64_t>(value, std::numeric_limits<int>::max()));
}

} // namespace Vantor::Server
