/*
 * Exercises downloads and web requests against a peer that the test itself fills with files.
 * Requests carry an int as user data, and Note files a text of the resulting event under that
 * number, so results can be matched to requests in whatever order they finish. A failure's message
 * lands in the same map as a success's text, which lets one comparison cover both.
 */
#include "Engine/Storage/Files.h"
#include "Framework/Event/EventComponent.h"
#include "Framework/Web/DownloadComponent.h"
#include "Framework/Web/WebRequestComponent.h"
#include "Support/LoopbackPeer.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class WebTest : public EngineTest {
protected:
    // Notes one text of each record of a kind, under its user data.
    template <typename Record>
    void Note(std::string Record::* text)
    {
        m_Events.Subscribe<Record>(
            &m_Events, [this, text](const Record& e) { m_Notes[e.UserData.template Get<int>()] = e.*text; });
    }

    LoopbackPeer m_Peer;
    // Declared before m_Events, whose initialiser adds a component to it.
    Node& m_Root = Node::Create("Framework");
    EventComponent& m_Events = m_Root.Add<EventComponent>();
    std::map<int, std::string> m_Notes;
};

TEST_F(WebTest, ADownloadReplacesAFileOnlyWhenItIsWhole)
{
    auto& downloads = m_Root.Add<DownloadComponent>();
    Note(&DownloadSuccessEventArgs::DownloadUri);
    Note(&DownloadFailureEventArgs::ErrorMessage);
    for (const char* name : {"whole", "half", "half.cut"}) {
        m_Peer.folder.Write(name, "new bytes");
    }
    m_Peer.folder.Write("empty", "");

    const std::filesystem::path kept = m_Temp.Write("kept", "old");
    downloads.AddDownload(m_Temp.Path() / "a/b/new", m_Peer.Url("whole"), 0);
    // Three downloads aim at one file and must all fail, for an incomplete transfer, an empty body
    // and a 404, leaving "old" in place.
    downloads.AddDownload(kept, m_Peer.Url("half"), 1);
    downloads.AddDownload(kept, m_Peer.Url("empty"), 2);
    downloads.AddDownload(kept, m_Peer.Url("missing"), 3);
    // kept is a file, so no folder can be made in its place.
    downloads.AddDownload(kept / "below a file", m_Peer.Url("whole"), 4);
    ASSERT_TRUE(PumpUntil([&] { return m_Notes.size() == 5; }));
    EXPECT_THAT(m_Notes, ElementsAre(Pair(0, m_Peer.Url("whole")), Pair(1, HasSubstr("remaining")),
                                     Pair(2, "Received no data in response"), Pair(3, "HTTP/1.1 404 Not Found"),
                                     Pair(4, HasSubstr("Cannot write"))));
    EXPECT_EQ(Files::Read(m_Temp.Path() / "a/b/new"), "new bytes");
    EXPECT_EQ(Files::Read(kept), "old");
}

TEST_F(WebTest, QueuedRequestsAllReportButThoseRemoved)
{
    constexpr int kCount = 30;
    auto& web = m_Root.Add<WebRequestComponent>();
    Note(&WebRequestSuccessEventArgs::ResponseBytes);
    Note(&WebRequestFailureEventArgs::ErrorMessage);
    // The requests to be removed get negative numbers: a report from either would put an entry in
    // m_Notes that fails the last loop, as would an error text in place of the digits.
    const int running = web.AddWebRequest({m_Peer.Url("silence")}, -1);
    for (int i = 0; i < kCount; ++i) {
        m_Peer.folder.Write(std::to_string(i), std::to_string(i));
        web.AddWebRequest({m_Peer.Url(std::to_string(i))}, i);
    }
    const int waiting = web.AddWebRequest({m_Peer.Url("0")}, -2);
    Step();
    EXPECT_TRUE(web.RemoveWebRequest(waiting));
    ASSERT_TRUE(PumpUntil([&] { return m_Notes.size() >= kCount; }));
    EXPECT_TRUE(web.RemoveWebRequest(running));
    // Time in which a late report of a removed request would still show.
    Advance(40s);
    for (const auto& [number, bytes] : m_Notes) {
        EXPECT_EQ(bytes, std::to_string(number));
    }
}

} // namespace
} // namespace Vantor
