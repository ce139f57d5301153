/*
 * Checks how requests and replies pass between the game and the server. Against a LoopbackPeer the
 * frames that go out come back, so m_Frames shows what was sent and in which order. Without a
 * peer, Receive hands in a reply made by patching bytes of kReplyToFirst. Request ids count from 1
 * in each test, heartbeats included, so the n-th request is answered by writing n into the id's
 * byte. Requests made offline wait for a connection and a finished login. The last tests cover
 * guest names, the packet builder and the byte ring without a connection.
 */
#include "HotfixBusiness/Event/LoginEvents.h"
#include "HotfixBusiness/Event/OverlayEvents.h"
#include "HotfixBusiness/FormTest.h"
#include "HotfixBusiness/Module/ClaimInFlight.h"
#include "HotfixBusiness/Net/NetHandler.h"
#include "HotfixBusiness/Net/PacketBytes.h"
#include "HotfixBusiness/Net/ServerModule.h"
#include "HotfixBusiness/Net/SoketClient.h"
#include "HotfixBusiness/Net/WebSocketNetworkComponent.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Login/UILoginForm.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"
#include "Messages/game/HallLoginMessage.pb.h"
#include "Support/LoopbackPeer.h"

namespace Vantor {
namespace {

using namespace std::string_literals;
using talvenor::VerifiedRequest;
using talvenor::VerifiedResponse;
using testing::ElementsAre;
using testing::HasSubstr;

// The game has no handler of its own for this reply, whose id is 0x2721. Both messages have `age` as a field.
const std::string kReplyToFirst = "\x02\0\0\0\xff\xff\x21\x27\x01\0\0\0\x01\0\0\0\x20\x09"s;

VerifiedRequest Aged(int age)
{
    VerifiedRequest request;
    request.set_age(age);
    return request;
}

// Takes the frame by value, so the constant stays as it is and calls can be nested; at() throws
// for an offset past the end. A reply has its body's length at 0 to 3, the message id at 6 and 7,
// the request id at 8 to 11 and the result at 12, where 1 is a success. Numbers have their low
// byte first, and the body starts at 16.
std::string WithByte(std::string frame, size_t offset, char value)
{
    frame.at(offset) = value;
    return frame;
}

// Writes down the age asked with, the age answered and the context: "6 9 kept" means that the
// reply with 9 was matched to the request with 6 and that the caller's string came back with it.
struct Listener : Object {
    void OnReply(const VerifiedResponse& response, const VerifiedRequest& request, const PacketNetBase& packet)
    {
        heard.push_back(fmt::format("{} {} {}", request.age(), response.age(), packet.Context.Get<std::string>()));
    }

    std::vector<std::string> heard;
};

class ConnectionTest : public FormTest {
protected:
    ConnectionTest()
    {
        GameEntryBusiness::Module().InitModule();
        NetHandler::Instance().Register(MID::VerifiedRes, Ref(m_Listener), &Listener::OnReply);
    }

    Task<PacketNetBase> Ask(int age) { return m_Connection.Request(MID::VerifiedReq, Aged(age), "kept"); }
    // Fires the same event that m_Frames collects, with no socket between, so a test that uses
    // nothing else needs no peer.
    void Receive(std::string frame) { m_Events.FireNow(ServerReciveEventArgs::Create(std::move(frame))); }

    // No account is stored, so no login goes out.
    void ConnectToEcho(const LoopbackPeer& peer)
    {
        ServerModule::Instance().serverList = {{.ip = "127.0.0.1", .name = "Echo", .port = peer.wsPort}};
        ServerModule::Instance().ConnectServer();
        // A failed ASSERT here leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(PumpUntil([] { return !SoketClient::Instance().IsDisConnected(); }));
    }

    void CloseThePromptAndThenConfirmIt()
    {
        const auto isOpen = [] { return UIExtension::HasUIForm(UIFormId::UICommon_PromptForm); };
        // Each round first needs the prompt open, so rounds two and three pass only if closing it
        // brought it back within a second.
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(StepUntil(isOpen, 1s));
            UIExtension::CloseUIForm(UIFormId::UICommon_PromptForm);
        }
        // Gives the prompt time to return after the third close, as the next line uses the form
        // without checking that it is there.
        Advance(1s);
        Tap(Named(UIExtension::GetUIForm(UIFormId::UICommon_PromptForm)->GetNode(), "Btn_Sure").ScreenCenter());
        // Waits as long as a closed prompt was given to return, so that its absence shows it was
        // confirmed for good.
        Advance(1s);
        EXPECT_FALSE(isOpen());
    }

    Listener m_Listener;
    WebSocketNetworkComponent& m_Connection = GameEntryBusiness::WebSocket();
    const std::vector<ServerReciveEventArgs>& m_Frames = Collect<ServerReciveEventArgs>();
};

TEST_F(ConnectionTest, RequestsHaveABigEndianHeaderAndOnlyTheirOwnBytes)
{
    const LoopbackPeer peer;
    ConnectToEcho(peer);
    SoketClient::Instance().SendAsync("text"); // answered with a text message, which is no frame
    Ask(300);
    m_Connection.Request(MID::HeartReq, talvenor::HeartRequest());

    ASSERT_TRUE(PumpUntil([&] { return m_Frames.size() == 2; }));
    // The length 7 counts the 3 bytes of the body and the 4 of the request id; the heartbeat below
    // has no body and so says 4. The id 0x2720 follows, and the request id ends at offset 11. In
    // the body, 0xac 0x02 is the varint of 300: 44 + 2 * 128.
    EXPECT_EQ(m_Frames[0].dataBtytes, "\0\0\0\x07\x27\x20\0\0\0\0\0\x01\x18\xac\x02"s);
    EXPECT_EQ(m_Frames[1].dataBtytes, "\0\0\0\x04\x27\x1b\0\0\0\0\0\x02"s);
}

TEST_F(ConnectionTest, AReplyReachesItsHandlerWithItsRequestAndThenTheCaller)
{
    const Task<PacketNetBase> first = Ask(5);
    const Task<PacketNetBase> second = Ask(6);

    Receive(WithByte(kReplyToFirst, 8, 0)); // a push, which lacks the request
    // One byte short of the 16 of the header, so it is dropped and the request with id 1 goes on
    // waiting.
    Receive(kReplyToFirst.substr(0, 15));
    EXPECT_TRUE(first.IsPending());

    // Answers the second request before the first, which shows that the id decides and not the
    // order. The length still says 2, so the bytes after the body are ignored.
    Receive(WithByte(kReplyToFirst, 8, 2) + "trailing");
    Receive(WithByte(kReplyToFirst, 17, 3));
    // Id 1 was answered by the frame before, so this repeat finds no request and adds nothing to
    // what was heard.
    Receive(kReplyToFirst);
    EXPECT_THAT(m_Listener.heard, ElementsAre("6 9 kept", "5 3 kept"));
    EXPECT_EQ(second.Result().GetMsg<VerifiedResponse>()->age(), 9) << "a kept packet outlives those after it";
}

TEST_F(ConnectionTest, ARefusalIsAToastAndFailsTheRequest)
{
    const auto& toasts = Collect<UIToastEventArgs>();
    const Task<PacketNetBase> request = Ask(5);
    Ask(6);
    // Any result but 1 seen here is a refusal: 3 fails the first request and picks the text with
    // the key ServerError_3. The handler is not called.
    Receive(WithByte(kReplyToFirst, 12, 3));
    Receive(WithByte(WithByte(kReplyToFirst, 12, 2), 8, 2)); // nobody waits for this one
    Step();

    EXPECT_THROW(request.Result(), RequestRefusedError);
    EXPECT_TRUE(m_Listener.heard.empty());
    ASSERT_EQ(toasts.size(), 2);
    EXPECT_EQ(toasts[0].Text, Localize("ServerError_3"));
}

TEST_F(ConnectionTest, ADamagedReplyEndsOnlyItsOwnRequest)
{
    // Each frame spoils one thing. The third tells the truth about its length, 0x100002 or
    // 1,048,578, which is the 2 bytes of the reply and the 1 << 20 added to them. The last ends in
    // a varint byte that announces another, so the body cannot be parsed.
    const std::string damaged[] = {
        WithByte(kReplyToFirst, 0, 3),                                   // longer than the frame
        WithByte(kReplyToFirst, 3, '\x80'),                              // negative
        WithByte(kReplyToFirst, 2, 0x10) + std::string(1 << 20, '\x20'), // longer than the buffer
        WithByte(kReplyToFirst, 17, '\x80'),                             // no message
    };
    char rpcId = 0;
    for (const std::string& frame : damaged) {
        const Task<PacketNetBase> request = Ask(5);
        // The counter keeps step with the ids that Ask hands out, 1 to 4 here, so each damaged
        // frame is aimed at the request just made.
        Receive(WithByte(frame, 8, ++rpcId));
        EXPECT_EQ(request.Status(), TaskStatus::Cancelled) << int{rpcId};
    }
    // One error for four frames: it names the message type that could not be read, while the three
    // bad lengths cancel their requests without an error.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("VerifiedResponse")));

    const Task<PacketNetBase> unknown = Ask(5);
    // The id becomes 0xff21, which no message has. The request still succeeds, with a packet whose
    // message is null, so callers have to check for that.
    Receive(WithByte(WithByte(kReplyToFirst, 7, '\xff'), 8, ++rpcId));
    EXPECT_EQ(unknown.Result().GetMsg(), nullptr);
    EXPECT_TRUE(m_Listener.heard.empty());
}

TEST_F(ConnectionTest, ADropDuringTheReplayKeepsTheRestInOrder)
{
    const LoopbackPeer peer;
    Ask(1);
    m_Connection.Request(MID::HeartReq, talvenor::HeartRequest()); // takes an id, but is not queued
    Ask(3);
    Ask(4);
    ConnectToEcho(peer);
    m_Events.FireNow(LoginFinishEventArgs::Create());
    // Stops as soon as the first queued request has come back, while those with ids 3 and 4 are
    // still to be sent.
    ASSERT_TRUE(PumpUntil([&] { return m_Frames.size() == 1; }));

    SoketClient::Instance().CloseAsync();
    // Made while offline, so it has to line up behind 3 and 4, which the drop left in the queue.
    Ask(5);
    Advance(100ms);
    ConnectToEcho(peer);
    m_Events.FireNow(LoginFinishEventArgs::Create());
    Advance(200ms);
    // Accepts more than four, so that a request sent twice shows up in the list of ids below
    // instead of as a timeout.
    ASSERT_TRUE(PumpUntil([&] { return m_Frames.size() >= 4; }));

    std::vector<int> rpcIds;
    for (const ServerReciveEventArgs& frame : m_Frames) {
        // Outgoing frames have the high byte first, so the low byte of the request id is at 11,
        // not at 8 as in a reply.
        rpcIds.push_back(frame.dataBtytes.at(11));
    }
    EXPECT_THAT(rpcIds, ElementsAre(1, 3, 4, 5));
}

// The server answers on the connection that a request came by, so those replies never come, and the connection keeps
// nothing of them.
TEST_F(ConnectionTest, ADropCancelsTheRequestsThatWentOutOnIt)
{
    const LoopbackPeer peer;
    const Task<PacketNetBase> queued = Ask(1);
    ConnectToEcho(peer);
    m_Events.FireNow(LoginFinishEventArgs::Create());
    const Task<PacketNetBase> lost = Ask(2);
    const Task<PacketNetBase> beat = m_Connection.Request(MID::HeartReq, talvenor::HeartRequest());
    ASSERT_TRUE(PumpUntil([&] { return m_Frames.size() == 3; })); // echoed, which answers nothing

    SoketClient::Instance().CloseAsync();
    // Made after the close but before the step, so the cancelling has to tell it from the three
    // that had already gone out.
    const Task<PacketNetBase> offline = Ask(4);
    Step();
    EXPECT_EQ(queued.Status(), TaskStatus::Cancelled) << "it went out after the login";
    EXPECT_EQ(lost.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(beat.Status(), TaskStatus::Cancelled);
    EXPECT_TRUE(offline.IsPending());

    // The one made meanwhile goes out after the next login, and its reply ends it.
    ConnectToEcho(peer);
    m_Events.FireNow(LoginFinishEventArgs::Create());
    ASSERT_TRUE(PumpUntil([&] { return m_Frames.size() == 4; }));
    EXPECT_EQ(m_Frames.back().dataBtytes.at(11), 4);
    Receive(WithByte(kReplyToFirst, 8, 4));
    EXPECT_EQ(offline.Status(), TaskStatus::Succeeded);
    EXPECT_THAT(m_Listener.heard, ElementsAre("4 9 kept"));
}

// Those who ask again as their requests are cancelled are then sent in the order of the first.
TEST_F(ConnectionTest, ADropCancelsTheLostRequestsInTheOrderThatTheyWereMade)
{
    constexpr int kLost = 12;
    const LoopbackPeer peer;
    ConnectToEcho(peer);
    m_Events.FireNow(LoginFinishEventArgs::Create());
    std::vector<int> made, cancelled;
    std::vector<Task<PacketNetBase>> lost;
    for (int age = 1; age <= kLost; ++age) {
        made.push_back(age);
        lost.push_back(Ask(age));
        // The age is captured by value, as the loop's variable is gone when the request ends. The
        // callback runs for any ending; here the drop is what ends them.
        lost.back().State()->WhenEnded([&cancelled, age] { cancelled.push_back(age); });
    }
    ASSERT_TRUE(PumpUntil([&] { return m_Frames.size() == kLost; }));

    SoketClient::Instance().CloseAsync();
    Step();
    EXPECT_EQ(cancelled, made);
}

// A second claim would be refused if the server had granted the first.
TEST_F(ConnectionTest, AClaimWhoseReplyADropHasLostIsNotSentAgainAtOnce)
{
    const LoopbackPeer peer;
    ConnectToEcho(peer);
    m_Events.FireNow(LoginFinishEventArgs::Create());
    ClaimInFlight claim;
    ASSERT_TRUE(claim.Send(MID::VerifiedReq, Aged(1)));
    ASSERT_TRUE(PumpUntil([&] { return m_Frames.size() == 1; }));

    SoketClient::Instance().CloseAsync();
    Step();
    // Refused although its own request is new: the claim remembers that the first one went out and
    // that its outcome is unknown. After 15 seconds it lets the next one through.
    EXPECT_FALSE(claim.Send(MID::VerifiedReq, Aged(2)));
    Advance(15s);
    EXPECT_TRUE(claim.Send(MID::VerifiedReq, Aged(3)));
}

TEST_F(ConnectionTest, AnAddressThatCannotBeUsedIsOneDisconnect)
{
    const auto& disconnects = Collect<ServerDisconnectEventArgs>();
    ServerModule::Instance().ConnectServer({.ip = "no such host", .name = "Broken", .port = -1, .ssl = true});
    ASSERT_TRUE(PumpUntil([&] { return !disconnects.empty(); }));
    // Leaves time for a second disconnect event, which the count below would then show.
    Step(5);

    EXPECT_EQ(SoketClient::Instance().address, "wss://no such host:-1");
    EXPECT_EQ(SoketClient::Instance().GetNetState(), NetWorkState::ERROR);
    EXPECT_EQ(disconnects.size(), 1);
}

TEST_F(ConnectionTest, TheGiveUpPromptComesBackUntilItIsConfirmed)
{
    // Uses the same form as the give-up prompt, which therefore has to come through although a
    // prompt is already open.
    UIHelper::ShowPrompt({.Message = "Another"});
    m_Connection.ReloginNum = 3;
    m_Connection.Reconnect();
    CloseThePromptAndThenConfirmIt();
    // Confirming leaves 1, not the 3 set above, at which the connection had given up.
    EXPECT_EQ(m_Connection.ReloginNum, 1);
}

TEST_F(ConnectionTest, AKickOutEndsTheReconnectAndItsPromptComesBack)
{
    m_Connection.Reconnect();
    // The id is 0x271d and the body sets field 1 to 99. For that reason there is no prompt, yet
    // the reconnect begun above has to stop.
    Receive("\x02\0\0\0\0\0\x1d\x27\0\0\0\0\x01\0\0\0\x08\x63"s); // for an unknown reason
    Advance(3s);
    EXPECT_EQ(SoketClient::Instance().GetNetState(), NetWorkState::CLOSED);
    EXPECT_FALSE(UIExtension::HasUIForm(UIFormId::UICommon_PromptForm));

    // With an empty body the reason takes its default of 0, and this time there is a prompt, which
    // quits the game once confirmed.
    Receive("\0\0\0\0\0\0\x1d\x27\0\0\0\0\x01\0\0\0"s);
    CloseThePromptAndThenConfirmIt();
    EXPECT_TRUE(App().IsQuitRequested());
}

TEST_F(ConnectionTest, GuestsDiffer)
{
    const std::string guest = UILoginForm::GenerateRandomGuestID();
    EXPECT_THAT(guest, testing::MatchesRegex("Guest[0-9a-f]{32}[0-9]{19,23}"));
    // The first 37 characters are "Guest" and the 32 hex digits, so two guests have to differ
    // there and not merely in the decimal digits at the end.
    EXPECT_NE(guest.substr(0, 37), UILoginForm::GenerateRandomGuestID().substr(0, 37));
}

TEST(PacketBuilder, ReadsRepliesOfEitherPackageButNoRequest)
{
    // The type name includes the protobuf package, and the two replies differ in that: one is in
    // talvenor, the other in none. A request's id gives null.
    EXPECT_EQ(PacketBuilder::newBuilder(MID::LoginRes, "", 0)->GetTypeName(), "talvenor.LoginResponse");
    EXPECT_EQ(PacketBuilder::newBuilder(MID::ItemListRes, "", 0)->GetTypeName(), "ItemListResponse");
    EXPECT_EQ(PacketBuilder::newBuilder(MID::HeartReq, "", 0), nullptr);
}

TEST(PacketBytes, WrapsAroundAndKeepsItsOrderWhenResized)
{
    PacketBytes ring(8);
    // Pop fills the buffer and returns how many bytes it had. It runs before substr does its work,
    // so the cut is made from the filled buffer.
    const auto pop = [&](size_t size) {
        std::string bytes(size, ' ');
        return bytes.substr(0, ring.Pop(bytes));
    };
    EXPECT_TRUE(ring.Push("abcdef"s));
    // 6 held and 3 more would be 9 of 8, so the push is refused as a whole; none of "xyz" turns up
    // in the pops below.
    EXPECT_FALSE(ring.Push("xyz"s));
    EXPECT_EQ(pop(4), "abcd");
    // With 2 left after the pop, these 4 fit only by going round the end of the buffer.
    EXPECT_TRUE(ring.Push("ghij"s));
    // 6 bytes are held, so 5 is too small and throws without losing any of them, while 6 is just
    // enough.
    EXPECT_THROW(ring.SetCapacity(5), InvalidArgumentError);
    ring.SetCapacity(6);
    EXPECT_EQ(pop(1), "e");
    EXPECT_TRUE(ring.Push("k"s));
    // Asks for more than there is and gets the 6 bytes held, in the order they were pushed across
    // the wrap and the resize.
    EXPECT_EQ(pop(9), "fghijk");
}

} // namespace
} // namespace Vantor
