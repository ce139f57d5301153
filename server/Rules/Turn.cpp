/*
 * Collects the packets of one turn in the order in which they are to be sent, pushes and at most
 * one reply alike. SetNumbers changes the player and tells the client in one step, so the two stay
 * in line.
 */
#include "server/Rules/Turn.h"

namespace Vantor::Server {

// Members are initialised in the order of their declaration, so player must stay declared ahead of
// taskAsSent. The latter reads this->player because the parameter of that name has been moved from
// by then.
Turn::Turn(World& world, Player player, const Request* request)
    : world(world),
      tables(world.tables),
      constants(tables.TbConst_Type()),
      now(world.now),
      player(std::move(player)),
      taskAsSent(this->player.task),
      m_Request(request)
{}

void Turn::SetNumbers(const std::vector<std::pair<Key, int64_t>>& numbers)
{
    talvenor::UserInfoResponse info;
    for (const auto& [key, value] : numbers) {
        player.numbers[key] = value;
        auto& entry = *info.add_mapnumberinfo();
        entry.set_type(key);
        entry.set_value(value);
    }
    // The client overwrites these two with every push.
    info.set_longincount(player.loginCount);
    info.set_createtime(player.createTime);
    Push(MID::UserInfoRes, info);
}

void Turn::Push(MID id, const google::protobuf::MessageLite& message)
{
    // The request id stays 0, which marks the packet as a push.
    packets.push_back({.id = id, .body = message.SerializeAsString()});
}

void Turn::Reply(const google::protobuf::MessageLite& message)
{
    ReplyWith(message.SerializeAsString());
}

void Turn::Reply()
{
    ReplyWith({});
}

void Turn::ReplyWith(std::string body)
{
    // std::exchange sets the flag and tests its old value at once, so a second reply throws, as
    // does any reply in a turn without a request.
    if (!m_Request || std::exchange(hasReplied, true)) {
        throw std::logic_error("a reply without an open request");
    }
    packets.push_back(ReplyTo(*m_Request, Status::Ok, std::move(body)));
}

} // namespace Vantor::Server
