/*
 * Sends HTTP requests to a peer on this machine and checks bodies, errors, timeouts and
 * certificates. Fetch starts a request, pumps until its task is over and returns the response, in
 * which a failure appears as an error text and not as an exception.
 */
#include "Engine/Net/Http.h"
#include "Support/LoopbackPeer.h"

namespace Vantor {
namespace {

using testing::HasSubstr;

class HttpTest : public EngineTest {
protected:
    HttpResponse Fetch(HttpRequest request)
    {
        const Task<HttpResponse> task = Http::Send(std::move(request));
        // Even a malformed address must not complete inside Send, so callers see one order of
        // events for success and failure.
        EXPECT_TRUE(task.IsPending());
        EXPECT_TRUE(PumpUntil([&] { return !task.IsPending(); }));
        return task.Result();
    }

    LoopbackPeer m_Peer;
};

TEST_F(HttpTest, GetsAndPosts)
{
    // 3 MiB of zero bytes would show a body cut at a null character. The comparisons use
    // EXPECT_TRUE so that a failure does not print it all.
    const std::string large(3 << 20, '\0');
    const std::filesystem::path file = m_Peer.folder.Write("a b", large);
    EXPECT_TRUE(Fetch({m_Peer.Url("a%20b")}).body == large);
    EXPECT_TRUE(Fetch({Http::FileUrl(file)}).body == large);
    EXPECT_TRUE(Fetch(HttpRequest::Post(m_Peer.Url(""), large)).body == "application/octet-stream " + large);
    EXPECT_EQ(Fetch(HttpRequest::Post(m_Peer.Url(""), HttpForm{{"a", "1&2"}, {"b c", "飞"}})).body,
              "application/x-www-form-urlencoded a=1%262&b%20c=%E9%A3%9E");
}

TEST_F(HttpTest, EveryFailureCompletesWithItsCause)
{
    const HttpResponse missing = Fetch({m_Peer.Url("missing")});
    EXPECT_EQ(missing.error, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(missing.body, "gone");

    m_Peer.folder.Write("file", "0123456789");
    // The file has 10 bytes, one more than the limit.
    EXPECT_THAT(Fetch({.url = m_Peer.Url("file"), .longestResponse = 9}).error, HasSubstr("longer"));
    m_Peer.folder.Write("file.cut", "");
    for (const std::string& url : std::vector<std::string>{m_Peer.Url("file"), "http://127.0.0.1:1/", "", "ftp://x/y",
                                                           Http::FileUrl("/no/such/file"), Http::FileUrl("/")}) {
        EXPECT_TRUE(Fetch({url}).IsError()) << url;
    }
}

TEST_F(HttpTest, TimesOutOnTheApplicationsClock)
{
    const Task<HttpResponse> task = Http::Send({.url = m_Peer.Url("silence"), .timeout = 5s});
    // The request must have reached the peer before the clock moves, so that the timeout strikes
    // while waiting for the answer.
    ASSERT_TRUE(PumpUntil([&] { return !m_Peer.TakeRequests().empty(); }));
    Advance(4.9s);
    EXPECT_TRUE(Network::IsBusy());
    Advance(0.2s);
    EXPECT_THAT(task.Result().error, HasSubstr("timed out"));
    EXPECT_FALSE(Network::IsBusy());
}

TEST_F(HttpTest, ChecksCertificateAndHostName)
{
    m_Peer.folder.Write("file", "secret");
    const auto from = [&](const char* host) {
        return Fetch({fmt::format("https://{}:{}/file", host, m_Peer.httpsPort)});
    };
    EXPECT_THAT(from("localhost").error, HasSubstr("certificate"));
    // The order matters: the first request must fail before the certificate is trusted, and the
    // second shows that trust does not excuse a wrong host name.
    Network::SetTrustedAuthorities(m_Peer.Certificate());
    EXPECT_THAT(from("127.0.0.1").error, HasSubstr("host name"));
    EXPECT_EQ(from("localhost").body, "secret");
}

} // namespace
} // namespace Vantor
