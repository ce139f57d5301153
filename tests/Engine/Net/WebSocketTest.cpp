/*
 * Drives a web socket against a peer on this machine. Connect makes a fresh socket and turns its
 * events into strings in m_Notices; Await pumps until enough have come, then takes them all, so
 * each check starts from an empty list. The tests use this to verify the order of messages, that a
 * connection ends with a single notice, and that notices are given only within frames.
 */
#include "Engine/Net/Socket.h"
#include "Support/LoopbackPeer.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class WebSocketTest : public EngineTest {
protected:
    void Connect(const char* schemeAndHost, int port)
    {
        m_Socket = std::make_unique<WebSocket>();
        // The listeners are added before connecting, so that no notice can be missed.
        m_Socket->opened.Add(nullptr, [this] { m_Notices.push_back("opened"); });
        m_Socket->closed.Add(nullptr, [this] { m_Notices.push_back("closed"); });
        m_Socket->failed.Add(nullptr, [this](const std::string& cause) { m_Notices.push_back("failed: " + cause); });
        m_Socket->received.Add(nullptr, [this](const SocketMessage& message) {
            // Only text messages get a prefix, which lets a test tell them from binary ones with
            // the same bytes.
            m_Notices.push_back((message.isBinary ? "" : "text: ") + message.bytes);
        });
        m_Socket->Connect(fmt::format("{}:{}", schemeAndHost, port));
    }

    void Open()
    {
        Connect("ws://127.0.0.1", m_Peer.wsPort);
        ASSERT_THAT(Await(1), ElementsAre("opened"));
    }

    std::vector<std::string> Await(size_t count)
    {
        EXPECT_TRUE(PumpUntil([&] { return m_Notices.size() >= count; }));
        // The extra frame lets a surplus notice show up, without which "exactly one" would go
        // unchecked.
        Step();
        return std::exchange(m_Notices, {});
    }

    LoopbackPeer m_Peer;
    std::unique_ptr<WebSocket> m_Socket;
    std::vector<std::string> m_Notices;
};

TEST_F(WebSocketTest, CarriesWholeMessagesInOrder)
{
    Open();
    const std::string large((1 << 20) + 16, '\xFF');
    // The peer sends the first two back and answers the other words in its own way, so five
    // messages give five notices. The bytes 0xFF are not valid UTF-8 and must pass unchanged.
    for (const std::string& message : std::vector<std::string>{large, "", "text", "pieces", "close"}) {
        EXPECT_TRUE(m_Socket->Send(message));
    }
    EXPECT_TRUE(Await(5) == (std::vector<std::string>{large, "", "text: words", "one whole", "closed"}));
    EXPECT_FALSE(m_Socket->Send("late"));
}

TEST_F(WebSocketTest, EndsWithExactlyOneNotice)
{
    Connect("ws://127.0.0.1", 1);
    EXPECT_THAT(Await(1), ElementsAre(HasSubstr("refused")));

    Connect("ws://127.0.0.1", m_Peer.httpPort);
    EXPECT_THAT(Await(1), ElementsAre(StartsWith("failed")));

    Connect("ws://127.0.0.1", m_Peer.silentPort);
    // Together the two advances end 0.1 s past the limit, the first 0.1 s short of it.
    Advance(Socket::kDefaultTimeout - 0.1s);
    EXPECT_THAT(m_Notices, IsEmpty());
    Advance(0.2s);
    EXPECT_THAT(Await(1), ElementsAre(HasSubstr("timed out")));

    Connect("ws://127.0.0.1", m_Peer.wsPort);
    // Closing before the connection has opened still gives "closed", with no "opened" before it.
    m_Socket->Close();
    EXPECT_THAT(Await(1), ElementsAre("closed"));

    // One message makes the peer break off, the other is a byte over the longest allowed; both end
    // in a single failure.
    for (const std::string& message : {std::string("vanish"), std::string(WebSocket::kLongestMessage + 1, 'x')}) {
        Open();
        m_Socket->Send(message);
        EXPECT_THAT(Await(1), ElementsAre(StartsWith("failed")));
    }

    Open();
    m_Socket->Send("last");
    m_Socket->Close();
    EXPECT_THAT(Await(1), ElementsAre("closed"));
    // The message sent just before Close still went out.
    EXPECT_EQ(Network::Traffic().latestConnection.sent, 1);
    EXPECT_EQ(Network::Traffic().connectionsOpen, 0);
}

TEST_F(WebSocketTest, TellsOnlyInAFrameAndNothingOnceDropped)
{
    // From here a Step no longer moves the network, so the three frames below leave both messages
    // unfinished.
    Network::SetPumpedByFrames(false);
    Open();
    EXPECT_FALSE(Network::IsBusy());
    m_Socket->Send("one");
    m_Socket->Send("two");
    Step(3);
    EXPECT_TRUE(Network::IsBusy());
    // This loop moves the network without a frame: both replies arrive, yet nobody is told of
    // them.
    while (Network::Traffic().latestConnection.received < 2) {
        ASSERT_TRUE(Network::WaitForProgress(30s));
    }
    EXPECT_FALSE(Network::IsBusy());
    EXPECT_THAT(m_Notices, IsEmpty());

    // The recording listener was added earlier and so notes "one" before this one deletes the
    // socket in the middle of its own event. The second reply, already received, is then never
    // told.
    m_Socket->received.Add(nullptr, [this] { m_Socket.reset(); });
    Step(2);
    EXPECT_THAT(m_Notices, ElementsAre("one"));
}

TEST_F(WebSocketTest, ChecksCertificateAndHostName)
{
    Connect("wss://localhost", m_Peer.wssPort);
    EXPECT_THAT(Await(1), ElementsAre(HasSubstr("certificate verify failed")));
    Network::SetTrustedAuthorities(m_Peer.Certificate());
    Connect("wss://127.0.0.1", m_Peer.wssPort);
    EXPECT_THAT(Await(1), ElementsAre(HasSubstr("certificate verify failed")));

    Connect("wss://localhost", m_Peer.wssPort);
    ASSERT_THAT(Await(1), ElementsAre("opened"));
    m_Socket->Send("secret");
    m_Socket->Send("close");
    EXPECT_THAT(Await(2), ElementsAre("secret", "closed"));
}

TEST_F(WebSocketTest, RefusesWhatIsNoAddress)
{
    // These throw straight from Connect and give no notice. Ports 0 and 65536 lie just outside the
    // valid range, and a line break in the path would begin a new line in the handshake.
    for (const char* address : {"", "http://a", "ws://", "ws://:80", "ws://a:0", "ws://a:65536", "ws://a/\r\nX: y"}) {
        EXPECT_THROW(WebSocket().Connect(address), InvalidArgumentError) << address;
    }
}

} // namespace
} // namespace Vantor
