// Logins, held requests and what is refused whatever the feature.
#include "Server/RulesTest.h"

namespace Vantor::Server {
namespace {

using Session = RulesTest;
using testing::ElementsAre;

std::vector<int> Ids(const std::vector<Packet>& packets)
{
    std::vector<int> ids;
    std::ranges::transform(packets, std::back_inserter(ids), &Packet::id);
    return ids;
}

TEST_F(Session, EveryLoginSendsTheWholeStateInOrder)
{
    // One account is new, the other was already logged in by the fixture. Both must get the same
    // packets with the same content, so a return may not add or change anything.
    for (const char* account : {"newcomer", "ann"}) {
        const auto packets = Send(LoginFrame(account, 9));
        ASSERT_THAT(Ids(packets), ElementsAre(10002, 10301, 11101, 11601, 10401, 10601, 10612, 10701, 11301, 11401,
                                              11001, 11701, 11201, 10501, 11501, 10015));
        for (const Packet& packet : packets) {
            // The login's reply alone carries the request's id. The state that follows is sent as
            // pushes.
            EXPECT_EQ(packet.requestId, packet.id == MID::LoginRes ? 9u : 0u);
            EXPECT_EQ(packet.status, Status::Ok);
        }
        EXPECT_EQ(
            Transcript({packets[1]}),
            fmt::format("1=1 2={0} 3={0} 4=10 6=1 7=0 20=1 21=0 22=0 23=0 30=0 31=0 33=0 34=0 35={0} 36=0 37=0 43=7",
                        kStart));
        EXPECT_EQ(
            Transcript({packets[2], packets[4], packets[13], packets[14]}),
            "UnlockListRes{mapFunctionUnlock: 1201 mapFunctionUnlock: 1202 isAll: true} | sources 1 2 3 4 5 6 7 8 | "
            "ItemListRes{mapItem { id: 10002 num: 100 } mapItem { id: 20003 num: 2 }} | "
            "HomeInfoRes{mapBuild { id: 1110 } mapBuild { id: 2110 } mapBuild { id: 2120 } homeLevel: 1 "
            "unlockBuild: 1111}");
    }
}

TEST_F(Session, IdsAreNotReusedAfterTheDataIsDeleted)
{
    // A second game with the same tables starts one second later and knows none of the first one's
    // accounts. Its first id must still exceed the second id given out by the first game, so ids
    // cannot simply count from a fixed number.
    LocalGame later(world.tables);
    later.now += 1;
    const auto idOf = [](const std::vector<Packet>& login) { return Body<talvenor::LoginResponse>(login.at(0)).uid(); };
    EXPECT_GT(idOf(later.Send(LoginFrame("ann"))), idOf(Send(LoginFrame("second"))));
}

TEST_F(Session, RequestsWaitForTheLoginAndAreLostWithIt)
{
    // Replaces the fixture's connection by one that has not logged in. A heartbeat is answered at
    // once there, while other requests are held without an answer.
    connection = game.Connect(inbox);
    EXPECT_THAT(Ids(Send(RequestFrame(MID::HeartReq, 1))), ElementsAre(MID::HeartRes));
    EXPECT_EQ(Ask(MID::GuideFinishReq, "id: 1"), "");
    EXPECT_EQ(Transcript(Send(LoginFrame(""))), "reply{loginError: AccountLength}");
    EXPECT_EQ(Transcript(Send(LoginFrame("a\nb"))), "reply{loginError: AccountChar}");
    // A body that does not parse gets a reply without a login error, and the connection stays
    // open.
    EXPECT_EQ(Transcript(Send(RequestFrame(MID::LoginReq, 1, "\xFF"))), "reply{}");
    EXPECT_TRUE(inbox.isOpen);

    Ask(MID::HomeLeaveReq);
    Ask(MID::GuideFinishReq, "id: 2");
    const auto packets = Send(LoginFrame("bob"));
    // The held requests are answered after the login has finished, in the order in which they
    // came.
    EXPECT_THAT(Ids({packets.end() - 4, packets.end()}), ElementsAre(10015, 11505, 11603, 11601));
    // Guide 1 was held before the failed logins and is gone. Guide 2 came after them and was kept
    // for the login that succeeded.
    EXPECT_EQ(Saved("/guides"), "[2]");

    connection = game.Connect(inbox);
    // Held requests are limited in number: a client that goes on without logging in is cut off.
    for (int i = 0; i < 300; ++i) {
        Ask(MID::HomeLeaveReq);
    }
    EXPECT_FALSE(inbox.isOpen);
}

// Each holds a descriptor. A client logs in as soon as its socket is open.
TEST_F(Session, AConnectionThatTriesNoLoginIsCutAfterAWhile)
{
    Inbox silent, refused;
    game.Connect(silent);
    // An account that is refused still counts as an attempt, so this connection outlives the
    // silent one.
    game.Receive(game.Connect(refused), LoginFrame(""));
    Wait(GameServer::kLoginTime - 1);
    EXPECT_TRUE(silent.isOpen);
    Wait(1);
    EXPECT_FALSE(silent.isOpen);
    EXPECT_TRUE(refused.isOpen) << "its prompt only lets the player leave";
    EXPECT_TRUE(inbox.isOpen) << "logged in";
}

TEST_F(Session, WhatTheClientNeverSendsIsRefused)
{
    // With no fields given, each of these is refused for its id alone. 10002, for one, is the
    // login's reply and not a request.
    for (const int id : {0, 101, 10002, 10621, 10716, 11511, 11517, 11519, 11702, 11802, 12345}) {
        ExpectRefusal(id, "", Status::BadRequest);
    }
    for (const int id : {MID::GuideFinishReq, MID::HeartReq}) {
        // The byte announces a number field whose value is missing, so the body cannot be parsed.
        EXPECT_EQ(Transcript(Send(RequestFrame(id, 1, "\x08"))), "refused 2") << id;
    }
    EXPECT_EQ(Ask(MID::HomePlayerMoveReq, "x: 1.5 y: -2"), "");
    // A move gets no reply, good or bad. The position that is not a number is dropped silently,
    // which the next login shows by still listing 1.5 and -2.
    EXPECT_EQ(Ask(MID::HomePlayerMoveReq, "x: nan"), "");
    EXPECT_THAT(AtLogin(MID::HomeInfoRes), testing::HasSubstr("playerX: 1.5 playerY: -2"));
}

TEST_F(Session, AFailureHalfWayChangesNothing)
{
    // That furnace level has no row, which shows only after the payment.
    Arrange("item 20002 1; number 20 9");
    // The item was already taken when the missing row is found. ExpectRefusal compares the saved
    // player, so the payment must be undone along with the rest.
    ExpectRefusal(MID::OpenChestReq, "count: 1", Status::InternalError);
}

TEST_F(Session, GameMasterCommandsNeedTheSetting)
{
    ExpectRefusal(MID::GMCommandReq, "command: AddThing id: 10002 parameter: 1", Status::Forbidden);
    // The setting takes effect on the open session, without a new login.
    world.allowsGameMaster = true;
    // The rows run in this order on one player and build on each other: 100 and 5 make 105, which
    // is all that the smallest number can then remove.
    const std::pair<const char*, const char*> cases[] = {
        {"command: AddThing id: 10002 parameter: 5", "+10002x5 @1 | reply{}"},
        {"command: AddThing id: 10002 parameter: -2147483648", "-10002x105 | reply{}"},
        {"command: AddThing id: 4 parameter: 5", "refused 2"},
        {"command: FinishMainTask id: 2", "refused 2"},
        {"command: FinishMainTask",
         "MainTaskListRes{mapMainTask { id: 1 mapBehavior { id: 10201 num: 3 } finish: true }} | reply{}"},
        {"command: BattleMain id: 5", "30=5 31=0 | reply{}"},
        {"command: BattleDungeon id: 9",
         "BattleDungeonListRes{mapDungeon { id: 1 level: 2 } mapDungeon { id: 2 level: 2 }} | reply{}"},
        {"command: AddHero", "SchemeListRes | HeroListRes | sources 3 | reply{}"},
        {"command: PassDay", "23=0 33=0 36=0 37=0 | BattleBoxListRes | reply{}"},
        {"command: 7", "refused 2"},
    };
    for (const auto& [fields, transcript] : cases) {
        EXPECT_EQ(Ask(MID::GMCommandReq, fields), transcript);
    }
}

} // namespace

} // namespace Vantor::Server
