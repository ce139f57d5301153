#include "HotfixFramework.Runtime/Network/NetConnectorComponent.h"
#include "HotfixFramework.Runtime/Network/Packets.h"
#include "Main.Runtime/Messenger/MessengerComponent.h"
#include "Messages/ExternalMessage.pb.h"
#include "Support/GameEntryTest.h"
#include "Support/LoopbackPeer.h"

namespace Vantor {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class NetConnectorTest : public GameEntryTest {
protected:
    NetConnectorTest()
    {
        for (const uint32_t event : {kMessengerChannelConnected, kMessengerChannelClosed, kMessengerPacketReceived}) {
            const auto note = [this, event](const MessengerArgs& args) {
                const auto& info = args.at(0).Get<MessengerInfo>();
                m_Told.push_back(event == kMessengerPacketReceived
                                     ? fmt::format("{} {}", info.param1.Get<int>(), info.param2.Get<std::string>())
                                     : fmt::format("{} {}", event, info.param1.Get<std::string>()));
                return UserData();
            };
            GameEntry::Messenger().RegisterEvent(event, {m_Connector, note});
        }
    }

    void Connect(int port)
    {
        m_Connector.Connect("127.0.0.1", port, "main");
        ASSERT_TRUE(PumpUntil([&] { return !m_Told.empty(); }));
    }

    void SendRaw(std::string body) { m_Connector.Send("main", uint16_t{0}, std::move(body)); }

    LoopbackPeer m_Peer;
    NetConnectorComponent& m_Connector = GameEntry::NetConnector();
    NetworkChannel& m_Channel = m_Connector.CreateTcpNetworkChannel("main");
    std::vector<std::string> m_Told;
};

TEST_F(NetConnectorTest, OnlyPayloadsWithoutAnErrorReachTheMessenger)
{
    m_Connector.CreateTcpNetworkChannel("idle");
    EXPECT_EQ(&m_Connector.CreateTcpNetworkChannel("main"), &m_Channel);
    Connect(m_Peer.echoPort);

    pb::message::IntPb number;
    number.set_intvalue(33);
    m_Connector.Send("unknown", 1, "lost");
    m_Channel.Helper().SendHeartBeat();
    SendRaw("\x08\x01\x20\x02"); // a status
    SendRaw("\x08\x01\x18\x82\x80\x04\x32\x03raw");
    m_Connector.Send("main", 65538, "abc");
    m_Connector.Send(7, number, "main");

    ASSERT_TRUE(PumpUntil([&] { return m_Told.size() == 4; }));
    EXPECT_THAT(m_Told, ElementsAre("1 main", "65538 raw", "65538 abc", "7 \x08\x42"));
}

TEST_F(NetConnectorTest, AFrameIsABigEndianLengthAndTheBody)
{
    INetworkChannelHelper& helper = m_Channel.Helper();
    const auto packet = std::make_shared<CSProtoPacket>();
    packet->protoBody = "abc";
    std::string bytes;
    EXPECT_FALSE(helper.Serialize(std::make_shared<SCProtoPacket>(), bytes));
    EXPECT_TRUE(helper.Serialize(packet, bytes));
    EXPECT_EQ(bytes, "\0\0\0\x03"s + "abc");

    std::string error;
    EXPECT_EQ(helper.DeserializePacketHeader("\0\x10\0\0"s, error)->PacketLength(), 1 << 20);
    EXPECT_EQ(helper.DeserializePacketHeader("\0\x10\0\x01"s, error), nullptr);

    // A negative length gives an empty body, also in a packet that has been used before.
    ReferencePool::Release(helper.DeserializePacket(helper.DeserializePacketHeader(bytes, error), "abc", error));
    const auto empty = helper.DeserializePacket(helper.DeserializePacketHeader("\xff\0\0\0"s, error), "", error);
    EXPECT_EQ(dynamic_cast<SCProtoPacket&>(*empty).protoBody, "");
}

TEST_F(NetConnectorTest, TwoMissedHeartbeatsCloseTheChannel)
{
    m_Connector.SetHeartBeatInterval("main", 1);
    Connect(m_Peer.silentPort);
    Advance(2.5s);
    EXPECT_TRUE(m_Channel.Connected());
    Advance(1s);
    EXPECT_THAT(m_Told, ElementsAre("1 main", "2 main"));
}

} // namespace
} // namespace Vantor
