/*
 * Connects a channel to a loopback peer that echoes what it gets, so the bytes a test sends come
 * back as the incoming stream. The protocol cuts that stream into frames of eight length digits
 * and a body. Packets and channel events all go into the notes of one Notebook, which makes their
 * order relative to each other visible. Await pumps until enough notes are there and takes them
 * all.
 */
#include "Framework/Event/EventComponent.h"
#include "Framework/Network/NetworkComponent.h"
#include "Support/LoopbackPeer.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct TextPacket final : Packet {
    explicit TextPacket(std::string_view bytes) : frame(bytes) {}
    // Equal to Notebook::Id, which is how a received packet finds its handler.
    int Id() const override { return 2; }
    void Clear() override { frame.clear(); }

    std::string frame;
};

struct DecimalHeader final : IPacketHeader {
    int PacketLength() const override { return length; }
    int length = 0;
};

// Frames are sent as the test writes them, and read as eight decimal digits of length and a body.
struct TextProtocol final : INetworkChannelHelper {
    int PacketHeaderLength() const override { return 8; }
    void Initialize(NetworkChannel&) override {}
    void Shutdown() override {}
    void PrepareForConnecting() override {}
    bool SendHeartBeat() override { return true; }

    bool Serialize(std::shared_ptr<Packet> packet, std::string& destination) override
    {
        // Adds to the buffer and leaves what is already in it.
        destination += static_cast<TextPacket&>(*packet).frame;
        return true;
    }

    std::shared_ptr<IPacketHeader> DeserializePacketHeader(std::string_view source, std::string&) override
    {
        auto header = std::make_shared<DecimalHeader>();
        // Only the eight header characters arrive here. A sign is accepted too, so "-0000001"
        // gives a length of -1.
        header->length = std::stoi(std::string(source));
        return header;
    }

    std::shared_ptr<Packet> DeserializePacket(std::shared_ptr<IPacketHeader>, std::string_view source,
                                              std::string&) override
    {
        return std::make_shared<TextPacket>(source);
    }
};

struct Notebook final : IPacketHandler {
    int Id() const override { return 2; }

    void Handle(NetworkChannel& sender, const Packet& packet) override
    {
        notes.push_back(static_cast<const TextPacket&>(packet).frame);
        if (notes.back() == "bye") {
            // Closes from inside the handler, while the channel may still hold bytes that follow
            // this packet.
            sender.Close();
        }
    }

    std::vector<std::string> notes;
};

class NetworkChannelTest : public EngineTest {
protected:
    NetworkChannelTest()
    {
        // The callbacks keep this reference to the vector, which stays valid because Await empties
        // the vector and does not replace it.
        auto& notes = m_Notebook->notes;
        m_Channel.RegisterHandler(m_Notebook);
        m_Events.Subscribe<NetworkConnectedEventArgs>(&m_Root, [&] { notes.push_back("connected"); });
        m_Events.Subscribe<NetworkClosedEventArgs>(&m_Root, [&] { notes.push_back("closed"); });
        m_Events.Subscribe<NetworkErrorEventArgs>(
            &m_Root, [&](const NetworkErrorEventArgs& e) { notes.push_back(e.ErrorMessage); });
        m_Events.Subscribe<NetworkMissHeartBeatEventArgs>(
            &m_Root, [&](const NetworkMissHeartBeatEventArgs& e) { notes.push_back(std::to_string(e.MissCount)); });
        m_Channel.Connect("127.0.0.1", m_Peer.echoPort);
        // Takes the "connected" note, so each test starts with an empty list and an open
        // connection.
        EXPECT_THAT(Await(1), ElementsAre("connected"));
    }

    void Send(const char* bytes) { m_Channel.Send(std::make_shared<TextPacket>(bytes)); }

    // The count is only a minimum. Extra notes are returned as well and make the ElementsAre of
    // the caller fail.
    std::vector<std::string> Await(size_t count)
    {
        EXPECT_TRUE(PumpUntil([&] { return m_Notebook->notes.size() >= count; }));
        return std::exchange(m_Notebook->notes, {});
    }

    // The channel is created through m_Root and the constructor uses all of these, so the order of
    // declaration matters.
    LoopbackPeer m_Peer;
    std::shared_ptr<Notebook> m_Notebook = std::make_shared<Notebook>();
    Node& m_Root = Node::Create("Framework");
    EventComponent& m_Events = m_Root.Add<EventComponent>();
    NetworkChannel& m_Channel =
        m_Root.Add<NetworkComponent>().CreateNetworkChannel("test", std::make_shared<TextProtocol>());
};

TEST_F(NetworkChannelTest, FindsThePacketsHoweverTheStreamIsCut)
{
    // Reads as length 0, length -1, then length 5 with only "hel" of its body. The first two give
    // empty packets, and the third waits for the rest.
    Send("00000000-000000100000005hel");
    EXPECT_THAT(Await(2), ElementsAre("", ""));
    // "lo" completes "hello". The handler closes the channel on "bye", so "late" is not delivered
    // although its frame is whole.
    Send("lo00000003bye00000004late");
    EXPECT_THAT(Await(3), ElementsAre("hello", "bye", "closed"));
    Send("00000000");
    EXPECT_THAT(Await(1), ElementsAre(HasSubstr("not connected")));
}

TEST_F(NetworkChannelTest, AnErrorClosesTheChannelAndItCanConnectAgain)
{
    // The length is refused from the header alone, without waiting for 99999999 bytes.
    Send("99999999rest");
    EXPECT_THAT(Await(2), ElementsAre(HasSubstr("too long"), "closed"));
    m_Channel.Connect("127.0.0.1", 1);
    EXPECT_THAT(Await(1), ElementsAre(HasSubstr("refused")));
    m_Channel.Connect("127.0.0.1", m_Peer.echoPort);
    EXPECT_THAT(Await(1), ElementsAre("connected"));
    Send("00000002ok");
    EXPECT_THAT(Await(1), ElementsAre("ok"));
}

TEST_F(NetworkChannelTest, CountsUnansweredHeartBeatsUntilAPacketComes)
{
    m_Channel.SetHeartBeatInterval(1);
    // Three intervals fit into 3.5 seconds but give only two misses, as the first heartbeat has
    // none before it that could be unanswered.
    Advance(3.5s);
    Send("00000002ok");
    EXPECT_THAT(Await(3), ElementsAre("1", "2", "ok"));
    Advance(2.5s);
    // The packet has set the count back, so the numbering starts again at 1.
    EXPECT_THAT(Await(1), ElementsAre("1"));
}

} // namespace
} // namespace Vantor
