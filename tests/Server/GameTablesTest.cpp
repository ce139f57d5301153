// The rules on the game's own tables.
#include <fstream>

#include <gmock/gmock.h>

#include "Server/LocalGame.h"
#include "server/Control/PlayerCommands.h"
#include "server/Rules/Attributes.h"
#include "server/Rules/Items.h"
#include "server/Store/PlayerJson.h"

namespace Vantor::Server {
namespace {

using google::protobuf::FieldDescriptor;

// Plays on the real tables through whole frames, as a client would. The base LocalGame supplies
// the server, the connection and the clock; this class adds the random requests and a second count
// of the inventory to hold against the server's.
class GameTables : public testing::Test, public LocalGame {
protected:
    GameTables() : LocalGame(Load()) {}

    static const cfg::Tables& Load()
    {
        // The static is filled on the first call and lives until the program ends, so the tests
        // share one load and the reference stays valid for every fixture.
        static const auto tables = cfg::Tables::FromFolder(VANTOR_CONTENT_DIR);
        return *tables;
    }

    void Arrange(const std::string& name, const std::string& words)
    {
        Arguments arguments(words);
        game.Arrange(ParsePlayerCommand(name, arguments));
    }

    // The ids that an id field of a request may mean.
    std::vector<int> IdsFor(int id)
    {
        std::vector<int> ids;
        const auto add = [&](const auto& table, auto key) {
            std::ranges::transform(table.DataList(), std::back_inserter(ids), key);
        };
        const cfg::Tables& tables = world.tables;
        const Player player = game.CurrentPlayer();
        // Message ids are grouped by hundreds: 10600 to 10699 all give 106 and mean the player's
        // pieces. A group without a case, such as 116, leaves the list empty.
        switch (id / 100) {
        case 106: std::ranges::copy(std::views::keys(player.pieces), std::back_inserter(ids)); break;
        case 107: add(tables.TbHero(), &cfg::Hero::ID); break;
        case 110: add(tables.TbBattle_DungeonRule(), &cfg::Battle_DungeonRule::Id); break;
        case 113: add(tables.TbSide_Cannon(), &cfg::Side_Cannon::ID); break;
        case 114: add(tables.TbBattlebox_Type(), &cfg::Battlebox_Type::Id); break;
        case 115: add(tables.TbHome_Work(), &cfg::Home_Work::Id); break;
        case 117: add(tables.TbActivity(), &cfg::Activity::Id); break;
        }
        // The list must not be empty, since Fill draws an index from it. The current task's id
        // steps in, for example when the player has no pieces.
        return ids.empty() ? std::vector{player.task.id} : ids;
    }

    // Mostly plausible values, now and then an extreme one.
    void Fill(google::protobuf::Message& message, const std::vector<int>& ids)
    {
        const auto pick = [&](const std::vector<int>& values) { return values[chance.Range(0, std::ssize(values))]; };
        const auto* access = message.GetReflection();
        for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
            const FieldDescriptor* field = message.GetDescriptor()->field(i);
            // Only these names are drawn from the given ids. Other integers, schemeId among them,
            // get a small number.
            const bool isId = std::set<std::string>{"id", "uid", "vecId", "workId", "cannonId"}.contains(field->name());
            // One draw in twelve is extreme. Otherwise 1 is three times as likely as any other
            // small number, which favours requests that can be accepted, while 13 is mostly out of
            // range.
            const int number = chance.Range(0, 12) == 0 ? pick({-1, INT_MIN, INT_MAX})
                               : isId                   ? pick(ids)
                                                        : pick({0, 1, 1, 1, 2, 3, 13});
            if (field->type() == FieldDescriptor::TYPE_INT32) {
                field->is_repeated() ? access->AddInt32(&message, field, number)
                                     : access->SetInt32(&message, field, number);
            } else if (field->type() == FieldDescriptor::TYPE_BOOL) {
                access->SetBool(&message, field, number == 1);
            } else if (field->message_type() && field->is_repeated() && number != 0) {
                // A repeated message gets one entry, or none when the draw was 0. The entry is
                // filled from the same ids, so an id nested in it is plausible too. Fields of
                // other types, such as strings, stay unset.
                Fill(*access->AddMessage(&message, field), ids);
            }
        }
    }

    // Keeps the inventory as a client does.
    void CountItems(const std::vector<Packet>& packets)
    {
        for (const Packet& packet : packets) {
            if (packet.id == MID::ItemListRes) {
                // The list is the whole inventory, so it replaces the count; the other two
                // messages only change it.
                items.clear();
            }
            if (packet.id >= MID::ItemListRes && packet.id <= MID::RemoveItemRes) {
                // The three messages have their items in the same field.
                const auto push = Body<ItemListResponse>(packet);
                for (const ItemData& item : push.mapitem()) {
                    items[item.id()] += packet.id == MID::RemoveItemRes ? -item.num() : item.num();
                    // A count below zero would mean that the server took away more than it had
                    // ever announced.
                    EXPECT_GE(items[item.id()], 0);
                }
            }
        }
        // An item spent down to zero has to equal one that is absent, or the comparison of the two
        // maps after the last login would fail.
        std::erase_if(items, [](const auto& item) { return item.second == 0; });
    }

    // The seed is fixed, so the sequence of draws is the same on each run. A draw added anywhere
    // in Fill shifts all those after it.
    Dice chance{7};
    std::map<int, int64_t> items;
};

TEST_F(GameTables, ANewcomerCanFightAndWork)
{
    Send(LoginFrame("ann"));
    const Turn turn(world, game.CurrentPlayer());
    for (const int id :
         {10001, 10002, 10003, 30001, 30002, 30004, 30006, 30007, 30201, 30203, 30204, 30205, 30212, 30301, 30302}) {
        EXPECT_GE(Total(turn, static_cast<Attribute>(id)), 1) << id;
    }
    // A task id of 0 stands for no task left, which is the state the next test ends in.
    EXPECT_NE(turn.player.task.id, 0);
    EXPECT_NE(turn.Number(Key::NIT_HeroRecruitRound), 0);
}

TEST_F(GameTables, EveryTaskCanBeClaimedAndThenEveryBuildingBuilt)
{
    Send(LoginFrame("ann"));
    // There are as many rounds as the table has rows, which must be enough to reach the end of the
    // chain. The task is finished by command first, so that the claim can be accepted.
    for (size_t i = 0; i < world.tables.TbMain_Task().DataList().size(); ++i) {
        Arrange("finish-task", "");
        const auto claim = NewMessage(MID::MainTaskRewardReq);
        // The id is set through reflection as the message's first field, so the test depends on
        // the order of fields in MainTaskRewardReq's class.
        claim->GetReflection()->SetInt32(claim.get(), claim->GetDescriptor()->field(0), game.CurrentPlayer().task.id);
        Send(RequestFrame(MID::MainTaskRewardReq, 1, claim->SerializeAsString()));
    }
    EXPECT_EQ(game.CurrentPlayer().task.id, 0);

    // Each building leaves the set and may open others, so the set is read afresh every time. The
    // loop ends only when nothing is offered any more.
    while (!game.CurrentPlayer().home.buildable.empty()) {
        Arrange("building", std::to_string(*game.CurrentPlayer().home.buildable.begin()));
    }
    const auto& rows = world.tables.TbHome_Build();
    const Home home = game.CurrentPlayer().home;
    for (const auto& row : rows.DataList()) {
        // Consecutive ids are the levels of one building, and a new level replaces the one before.
        // If rows 1110 to 1112 exist and 1113 does not, only 1112 may remain standing.
        EXPECT_EQ(home.buildings.contains(row.Id), !rows.GetOrDefault(row.Id + 1)) << row.Id;
    }
}

TEST_F(GameTables, RandomRequestsAreAnsweredOnceAndTheInventoryStaysInStep)
{
    // With everything unlocked and items in stock, requests get past the first checks and reach
    // the rules behind them.
    Arrange("unlock", "all");
    for (const auto& item : world.tables.TbItem().DataList()) {
        // Cards and cannons with an odd id come as five, those with an even id as none, so that
        // requests meet both cases. Everything else comes as 3000.
        const bool isCard = item.Type == cfg::ItemType::CompanionFullCard || item.Type == cfg::ItemType::SideCannon;
        Arrange("item", fmt::format("{} {}", item.Id, isCard ? item.Id % 2 * 5 : 3000));
    }
    // The login has to follow the arranging, as its full list is the starting point of the count.
    CountItems(Send(LoginFrame("ann")));

    std::vector<int> requests;
    for (int id = MID::WearEquipReq; id < MID::ShipTaskRes; ++id) {
        if (talvenor::MID_IsValid(id) && talvenor::MID_Name(id).ends_with("Req") && NewMessage(id) &&
            id != MID::HomePlayerMoveReq) {
            requests.push_back(id);
        }
    }
    std::set<int> accepted;
    for (uint32_t step = 1; step <= 800; ++step) {
        const int id = requests[step % requests.size()];
        const auto request = NewMessage(id);
        // The ids are gathered again for each request because earlier ones change the pieces and
        // the task.
        Fill(*request, IdsFor(id));
        SCOPED_TRACE(request->GetTypeName() + " " + request->ShortDebugString());
        // Up to ten minutes pass between requests, so timed work comes to its end during the run.
        now += chance.Range(0, 600);

        const auto packets = Send(RequestFrame(id, step, request->SerializeAsString()));
        // Pushes may come along with the reply, but exactly one packet may carry the request's
        // number. The check is an ASSERT because the next line uses the packet found without
        // testing it.
        ASSERT_EQ(std::ranges::count(packets, step, &Packet::requestId), 1);
        if (std::ranges::find(packets, step, &Packet::requestId)->status == Status::Ok) {
            accepted.insert(id);
        }
        ASSERT_EQ(game.GetTraffic().errors, 0);
        CountItems(packets);
    }
    // Without this the test would pass even if nearly everything were refused and the inventory
    // never moved.
    EXPECT_GT(accepted.size(), requests.size() / 2);

    // The copy is needed because the list sent at login clears the running count.
    const auto counted = items;
    CountItems(Send(LoginFrame("ann")));
    EXPECT_EQ(counted, items);
}

TEST(Statuses, EachRefusalHasAText)
{
    const std::ifstream file(VANTOR_SOURCE_DIR "/content/texts/server.txt");
    // If the file cannot be opened the text is empty, and each status then fails below.
    const std::string texts = (std::ostringstream() << file.rdbuf()).str();
    for (int status = static_cast<int>(Status::BadRequest); status <= static_cast<int>(Status::InternalError);
         ++status) {
        // The space after the number matters: without it the text for 10 would also satisfy the
        // search for 1.
        EXPECT_THAT(texts, testing::HasSubstr(fmt::format("ServerError_{} ", status)));
    }
}

} // namespace

} // namespace Vantor::Server
