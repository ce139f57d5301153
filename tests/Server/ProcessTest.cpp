// The server as a program: its sockets, its files and its end.
#include <chrono>
#include <fstream>
#include <thread>

#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "Messages/game/GuideMessage.pb.h"
#include "Server/SocketClient.h"
#include "Support/ServerProcess.h"

namespace Vantor::Server {
namespace {

namespace fs = std::filesystem;
using talvenor::MID;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Removed when the test ends.
struct TemporaryFolder {
    // The folder is made before the server starts and is removed with everything in it, even when
    // a check has failed.
    TemporaryFolder() { fs::create_directories(path); }
    ~TemporaryFolder() { fs::remove_all(path); }

    // The process id keeps test programs that run at the same time out of each other's folder.
    const fs::path path = fs::temp_directory_path() / ("vantor-server-test-" + std::to_string(getpid()));
};

class Process : public testing::Test {
protected:
    std::string Get(const std::string& target, const std::string& method = "GET")
    {
        TcpClient client(server.HttpPort());
        client.Write(method + " " + target + " HTTP/1.1\r\nHost: localhost\r\n\r\n");
        return client.Read(4096);
    }

    // Skips whatever comes before the notice, then expects the connection to end with nothing
    // after it.
    static talvenor::KillUserType KickReason(SocketClient& client)
    {
        const auto notice = Body<talvenor::KillUserResponse>(client.ReceiveUntil(MID::KillUserRes));
        EXPECT_FALSE(client.Receive());
        return notice.killusertype();
    }

    static std::string GuideFrame(int guide)
    {
        GuideFinishRequest request;
        request.set_id(guide);
        // The guide's number also serves as the request number, which saves a separate counter.
        return RequestFrame(MID::GuideFinishReq, guide, request.SerializeAsString());
    }

    // The folder is declared first so that it is destroyed last, when the server that writes to it
    // has gone.
    TemporaryFolder folder;
    ServerProcess server{folder.path / "data"};
};

TEST_F(Process, WhatWasAnsweredSurvivesBeingKilled)
{
    SocketClient before(server.Port());
    // The slash, the dots and the quote would cause trouble if the name were used unescaped in a
    // path or a query.
    const int64_t uid = before.LogIn("../odd ' name").uid();
    before.Send(GuideFrame(77));
    // The wait is what makes the test fair: only a change that has been answered must outlive the
    // kill.
    before.ReceiveUntil(MID::GuideFinishRes);
    server.Stop(SIGKILL);

    server.Start();
    SocketClient after(server.Port());
    EXPECT_EQ(after.LogIn("../odd ' name").uid(), uid);
    EXPECT_EQ(server.Command("get /guides"), "[77]");
    EXPECT_NE(after.LogIn("another").uid(), uid);
}

// Another process may hold the stopped server's port for a moment, as an outgoing connection does.
TEST_F(Process, StartsAgainOnItsPortsOnceAnotherProcessLetsThemGo)
{
    const int port = server.Port();
    server.Stop(SIGKILL);
    // Without SOCK_CLOEXEC a server started while this socket is open could inherit it, and the
    // port would stay taken after the close below.
    const int holder = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(holder, 1), 0);
    // The port is let go only while the start is already under way, so the server has to keep
    // trying for at least half a second.
    std::thread letGo([holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        close(holder);
    });

    server.Start();
    letGo.join();
    EXPECT_EQ(server.Port(), port);
    SocketClient client(server.Port());
    EXPECT_GT(client.LogIn("back").uid(), 0);
}

TEST_F(Process, AClientIsToldWhyItIsClosed)
{
    SocketClient first(server.Port()), second(server.Port());
    first.LogIn("ann");
    // The later login wins, and the earlier connection is told that the account is in use
    // elsewhere.
    second.LogIn("ann");
    EXPECT_EQ(KickReason(first), talvenor::SameAccount);

    // SIGTERM leaves the server time to send its notice, unlike the SIGKILL used above.
    EXPECT_TRUE(server.Stop(SIGTERM));
    EXPECT_EQ(KickReason(second), talvenor::CloseServer);
}

TEST_F(Process, ABadFrameEndsOnlyItsOwnConnection)
{
    SocketClient bystander(server.Port());
    // A heartbeat without a body is just the 12-byte header, so cutting it to 11 leaves the header
    // incomplete.
    const std::string beat = RequestFrame(MID::HeartReq, 5);
    const std::pair<std::string, char> frames[] = {
        {"", SocketClient::kBinary},
        {beat.substr(0, 11), SocketClient::kBinary},
        {beat + "x", SocketClient::kBinary},
        {"\xFF\xFF\xFF\xFF" + beat.substr(4), SocketClient::kBinary},
        {RequestFrame(MID::HeartReq, 5, std::string(kMaxBodySize + 1, 'x')), SocketClient::kBinary},
        {beat, SocketClient::kText},
    };
    for (const auto& [frame, kind] : frames) {
        SocketClient client(server.Port());
        client.Send(frame, kind);
        EXPECT_FALSE(client.Receive()) << frame.size();
    }
    TcpClient(server.Port()).Write("not even HTTP\r\n\r\n");

    // The bystander must still be served after all this, and with the largest body allowed, one
    // byte less than the one refused above.
    bystander.Send(RequestFrame(MID::HeartReq, 5, std::string(kMaxBodySize, 'x')));
    EXPECT_EQ(Body<talvenor::HeartResponse>(bystander.Receive().value()).servertime(),
              std::stoll(server.Command("now")));
}

// Connections that never log in, each holding a descriptor, must leave enough to those who do.
TEST_F(Process, ConnectionsThatDoNotLogInNeverTakeTheLastFiles)
{
    constexpr rlim_t kFiles = 64;
    std::optional<ServerProcess> small;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const rlimit usual = files;
    // Only the soft limit is lowered. An ordinary process could not raise the hard one again.
    files.rlim_cur = kFiles;
    setrlimit(RLIMIT_NOFILE, &files); // inherited by the server
    small.emplace(folder.path / "small");
    // The usual limit returns at once, because this process is about to open 128 connections
    // itself.
    setrlimit(RLIMIT_NOFILE, &usual);

    SocketClient player(small->Port());
    player.LogIn("player");
    std::vector<std::unique_ptr<SocketClient>> strangers;
    for (rlim_t i = 0; i < 2 * kFiles; ++i) {
        strangers.push_back(std::make_unique<SocketClient>(small->Port()));
    }
    // With 64 descriptors for twice as many strangers, the server has to close some, and it starts
    // with the one that has waited longest.
    EXPECT_FALSE(strangers.front()->Receive()) << "the oldest is cut";
    const std::string beat = RequestFrame(MID::HeartReq, 5);
    // The newest stranger and the player are both answered: having logged in protects the player,
    // though that connection is the oldest of all.
    for (SocketClient* client : {strangers.back().get(), &player}) {
        client->Send(beat);
        EXPECT_EQ(client->Receive().value().id, MID::HeartRes);
    }
    EXPECT_GT(SocketClient(small->Port()).LogIn("newcomer").uid(), 0);
    // The HTTP port draws on the same descriptors, so it needs room left as well.
    TcpClient site(small->HttpPort());
    site.Write("GET /ServerList.json HTTP/1.1\r\nHost: localhost\r\n\r\n");
    EXPECT_THAT(site.Read(4096), StartsWith("HTTP/1.1 200"));
}

TEST_F(Process, ServesItsFolderAndNothingOutsideIt)
{
    const fs::path files = folder.path / "files";
    fs::create_directories(files / "Default");
    std::ofstream(files / "Default/a b.txt") << "inside";
    // The name begins with that of the served folder, so comparing paths as plain text would
    // wrongly take it for a file inside.
    std::ofstream(folder.path / "files-secret") << "outside";
    // The link's own path lies inside the folder while its target does not, so the path must be
    // resolved before it is judged.
    fs::create_symlink(folder.path / "files-secret", files / "link");
    server.Command("http-files " + files.string());

    // Neither of these two files exists in the folder; the server makes up the answers itself.
    EXPECT_THAT(Get("/ServerList.json"), HasSubstr("\"port\":" + std::to_string(server.Port())));
    EXPECT_THAT(Get("/RemoteConfig/Linux/RemoteConfig.json"), HasSubstr("ReviewServerUrl"));
    for (const char* target : {"/Default/a%20b.txt?time=1", "//Review//Default/a%20b.txt"}) {
        EXPECT_THAT(Get(target), EndsWith("\r\n\r\ninside")) << target;
    }
    // Besides missing files and folders, these climb out by dots, plain or escaped, follow the
    // link, hide a zero byte, break off an escape or give an absolute path.
    for (const std::string& target : std::vector<std::string>{
             "/missing", "/", "/Default", "/../files-secret", "/%2e%2e%2Ffiles-secret", "/Review/../files-secret",
             "/link", "/Default/a%20b.txt%00", "/%", "/" + (folder.path / "files-secret").string()}) {
        EXPECT_THAT(Get(target), StartsWith("HTTP/1.1 404")) << target;
    }
    EXPECT_THAT(Get("/ServerList.json", "DELETE"), StartsWith("HTTP/1.1 405"));
}

TEST_F(Process, HttpFaultsLastAsLongAsOrdered)
{
    const std::string good = Get("/ServerList.json");
    // The faults are used up one after the other: two failures first, then one damaged answer. The
    // request for /other does not match the name and uses up neither.
    server.Command("http-fail ServerList 2");
    server.Command("http-corrupt ServerList");
    Get("/ServerList.json");
    Get("/other");
    Get("/ServerList.json");
    const std::string damaged = Get("/ServerList.json");
    // The damage keeps the size, so a client cannot notice it by length. The log still shows 200
    // for it.
    EXPECT_TRUE(damaged != good && damaged.size() == good.size());
    EXPECT_EQ(server.Command("http-log"),
              "200:/ServerList.json 503:/ServerList.json 404:/other 503:/ServerList.json 200:/ServerList.json");

    server.Command("offline");
    EXPECT_EQ(Get("/ServerList.json"), "");
    // While offline the game port takes no clients either, not just the HTTP side.
    EXPECT_ANY_THROW(SocketClient{server.Port()});
    server.Command("online");
    EXPECT_EQ(Get("/ServerList.json"), good);
}

TEST_F(Process, CommandsArrangeThePlayerAndTheReplies)
{
    // The command comes before any login, so it has to be kept for the player who arrives later.
    server.Command("guides 5 6");
    for (const char* wrong : {"", "nonsense", "item", "item x 1", "item 7 1", "guides 1 two", "main-level 1 2", "get",
                              "seed", "seed 1 x"}) {
        EXPECT_ANY_THROW(server.Command(wrong)) << wrong;
    }
    SocketClient client(server.Port());
    client.LogIn("ann");
    EXPECT_EQ(server.Command("get /guides"), "[5,6]");
    const int framesOfLogin = server.GetTraffic().out;

    server.Command("refuse 11602 5");
    server.Command("delay 3");
    client.Send(GuideFrame(7));
    // The login was the first frame and this is the second. The clock may move only once the
    // server has it, or the delay would be counted from a later time.
    while (server.GetTraffic().in < 2) {
    }
    server.Command("advance 2");
    // Two of the three seconds are over and nothing may have left yet. The third releases exactly
    // one frame, with status 5 as ordered.
    EXPECT_EQ(server.GetTraffic().out, framesOfLogin);
    server.Command("advance 1");
    EXPECT_EQ(server.GetTraffic().out, framesOfLogin + 1);
    EXPECT_EQ(client.Receive()->status, Status::Locked);

    server.Command("drop");
    EXPECT_FALSE(client.Receive());
    EXPECT_FALSE(server.GetTraffic().open);
}

TEST_F(Process, AFailedStartIsOneLine)
{
    // The server's program is expected in the same folder as the test's own.
    const std::string program = fs::read_symlink("/proc/self/exe").replace_filename("vantor-server");
    const std::string otherData = " --data " + (folder.path / "other").string();
    // The running server serves as the obstacle: its port is taken in the second case and its data
    // folder in the third. Each of those cases avoids the other's obstacle, so only one complaint
    // can arise.
    const std::pair<std::string, std::string> cases[] = {
        {"--port 70000", "--port"},
        {"--http-port 0 --port " + std::to_string(server.Port()) + otherData, "cannot listen on port"},
        {"--port 0 --http-port 0 --data " + (folder.path / "data").string(), "another server"},
        {"--tables /nowhere" + otherData, "ConfigVersion.xml"},
    };
    for (const auto& [arguments, complaint] : cases) {
        const fs::path output = folder.path / "output";
        // Both output streams go into one file, so a stray line on either would be found.
        EXPECT_NE(std::system((program + " " + arguments + " >" + output.string() + " 2>&1").c_str()), 0);
        std::string line;
        std::ifstream lines(output);
        std::getline(lines, line);
        EXPECT_THAT(line, HasSubstr(complaint));
        EXPECT_FALSE(std::getline(lines, line)) << line;
    }
}

} // namespace

} // namespace Vantor::Server
