/*
 * Lets a test talk to the game in text. A request's fields are parsed into a message, framed and
 * sent, and the packets that come back are turned into one line that can be compared whole. The
 * inbox is shared by all steps, so those that do not send a request empty it themselves after
 * reading it. Refusals are also checked against the saved player, which must be the same before
 * and after.
 */
#include "Server/RulesTest.h"

#include <fmt/ranges.h>
#include <google/protobuf/text_format.h>

#include "Messages/game/AttributeMessage.pb.h"
#include "Messages/game/HallItemMessage.pb.h"
#include "server/Control/PlayerCommands.h"
#include "server/Store/PlayerJson.h"

namespace Vantor::Server {
namespace {

// Must not be 0, because a packet with request id 0 is read as a push and not as a reply.
constexpr uint32_t kRequestId = 42;

const cfg::Tables& TestTables()
{
    // Loaded once and shared, as the test framework builds a new fixture for each test.
    static const auto tables = cfg::Tables::FromFolder(VANTOR_SERVER_TEST_TABLES);
    return *tables;
}

template <class List, class Describe>
std::string Joined(const List& list, const char* separator, Describe describe)
{
    std::vector<std::string> texts;
    std::ranges::transform(list, std::back_inserter(texts), describe);
    return fmt::to_string(fmt::join(texts, separator));
}

template <class List>
std::string ItemsText(const List& items)
{
    return Joined(items, " ", [](const ItemData& item) { return fmt::format("{}x{}", item.id(), item.num()); });
}

std::string FieldsText(const Packet& packet)
{
    const auto message = NewMessage(packet.id);
    EXPECT_TRUE(message->ParseFromString(packet.body));
    return message->ShortDebugString();
}

std::string PacketText(const Packet& packet)
{
    // The body is appended to the status, so a refusal that carries data does not match the bare
    // text that ExpectRefusal compares with.
    if (packet.status != Status::Ok) {
        return fmt::format("refused {}{}", static_cast<int>(packet.status), packet.body);
    }
    if (packet.requestId != 0) {
        return "reply{" + FieldsText(packet) + "}";
    }
    switch (packet.id) {
    case MID::RemoveItemRes: return "-" + ItemsText(Body<RemoveItemResponse>(packet).mapitem());
    case MID::AddItemRes: {
        const auto push = Body<AddItemResponse>(packet);
        const std::string counted = ItemsText(push.mapitem()), drawn = ItemsText(push.maprwaitem());
        return fmt::format("+{} @{}{}", counted, push.reason(), drawn == counted ? "" : " [" + drawn + "]");
    }
    case MID::UserInfoRes: {
        const auto push = Body<talvenor::UserInfoResponse>(packet);
        // Checked on each user-info push, so these two fields need no place in the transcripts.
        EXPECT_TRUE(push.longincount() > 0 && push.createtime() == LocalGame::kStart);
        return Joined(push.mapnumberinfo(), " ",
                      [](const auto& n) { return fmt::format("{}={}", n.type(), n.value()); });
    }
    case MID::AttributeListRes:
        return "sources " + Joined(Body<AttributeListResponse>(packet).mapsourceattributedata(), " ",
                                   [](const auto& source) { return std::to_string(source.source()); });
    // These are named without their fields: a test sees that they were sent, not what they hold.
    case MID::SchemeListRes:
    case MID::HeroListRes:
    case MID::SideCannonRes:
    case MID::BattleBoxListRes: return talvenor::MID_Name(packet.id);
    default: return talvenor::MID_Name(packet.id) + "{" + FieldsText(packet) + "}";
    }
}

} // namespace

RulesTest::RulesTest() : LocalGame(TestTables())
{
    LogIn();
}

std::string RulesTest::Frame(int id, const std::string& fields, uint32_t requestId)
{
    const auto message = NewMessage(id);
    // An id without a message type is let through with an empty body, so that tests can send ids
    // that the server does not know. The fields are then ignored.
    EXPECT_TRUE(!message || google::protobuf::TextFormat::ParseFromString(fields, message.get()));
    return RequestFrame(id, requestId, message ? message->SerializeAsString() : "");
}

std::string RulesTest::Ask(int id, const std::string& fields)
{
    const std::vector<Packet> packets = Send(Frame(id, fields, kRequestId));
    for (const Packet& packet : packets) {
        // A reply has the id after its request's, so 10 would be answered by 11. Anything else
        // must be a push.
        EXPECT_TRUE(packet.requestId == 0 || (packet.requestId == kRequestId && packet.id == id + 1));
    }
    return Transcript(packets);
}

void RulesTest::ExpectRefusal(int id, const std::string& fields, Status status)
{
    SCOPED_TRACE(fmt::format("request {} {{{}}}", id, fields));
    // Taken before the request. The empty change further down brings the session's state into the
    // saved player, so a change that a refused request left in memory shows up as a difference.
    const std::string before = Saved("");
    EXPECT_EQ(Ask(id, fields), fmt::format("refused {}", static_cast<int>(status)));
    // Saves whatever the session holds.
    game.Arrange([](Turn&) {});
    EXPECT_EQ(Saved(""), before);
}

std::string RulesTest::Arrange(const std::string& commands)
{
    std::istringstream lines(commands);
    for (std::string line; std::getline(lines, line, ';');) {
        Arguments arguments(line);
        const std::string name = arguments.Word();
        game.Arrange(ParsePlayerCommand(name, arguments));
    }
    // Takes the packets out of the inbox, so that the next step's transcript does not repeat them.
    return Transcript(std::exchange(inbox.packets, {}));
}

std::string RulesTest::Wait(int64_t seconds)
{
    // Negative seconds set the clock back. The game notices either move at the tick.
    now += seconds;
    game.Tick();
    return Transcript(std::exchange(inbox.packets, {}));
}

std::string RulesTest::Transcript(const std::vector<Packet>& packets)
{
    return Joined(packets, " | ", PacketText);
}

std::string RulesTest::AtLogin(int id)
{
    // This is a real login of the same account, with its effects on the player, and not just a
    // look at the state.
    const std::vector<Packet> packets = LogIn();
    const auto push = std::ranges::find(packets, id, &Packet::id);
    return push == packets.end() ? "missing" : FieldsText(*push);
}

std::string RulesTest::Saved(const std::string& pointer)
{
    return JsonAt(game.CurrentPlayer(), pointer);
}

} // namespace Vantor::Server
