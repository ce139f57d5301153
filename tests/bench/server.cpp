// 50 players on loopback, each sending ten mixed requests a second for ten seconds.

#include <algorithm>
#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <google/protobuf/text_format.h>

#include "Messages/game/HallEquipMessage.pb.h"
#include "Server/LocalGame.h"
#include "Server/SocketClient.h"
#include "Support/ServerProcess.h"

using namespace Vantor;
using namespace Vantor::Server;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// Each player sends ten rounds of kRound at one request every 100 ms, so a full run makes 50 * 100
// = 5,000 requests at about 500 a second.
constexpr int kPlayers = 50;
constexpr int kRequestsEach = 100;
constexpr auto kInterval = 100'000us;

struct Results {
    std::vector<double> milliseconds;
    int refusals = 0;
};

// A round of play; {} stands for the piece that the furnace made last.
const std::pair<int, const char*> kRound[] = {
    {MID::BattleMainKillMonsterReq, "monsterNum: 5 progress: 5"},
    {MID::OpenChestReq, "count: 1"},
    {MID::WearEquipReq, "uid: {} schemeId: 1"},
    {MID::HomeWoodPutStorageReq, "carryingWood: 5"},
    {MID::OpenChestReq, "count: 1"},
    {MID::EquipSellReq, "vecId: {}"},
    {MID::OpenBattleBoxReq, "id: 103 count: 10"},
    {MID::HomeBuildRewardReq, "buildType: 13 num: 1"},
    {MID::HeroRecruitReq, "round: 1"},
    {MID::BattleMainRewardListReq, ""},
};

// Runs on one thread per player and keeps a single request in flight: the next is not sent until
// the reply, whose id is one above the request's, has come.
void Play(SocketClient& client, Clock::time_point start, Results& results)
{
    // Until a chest has been opened, the uid sent is 0. A refused opening leaves the older piece
    // here, so the requests after it name that one again.
    int piece = 0;
    for (int i = 0; i < kRequestsEach; ++i) {
        const auto& [id, fields] = kRound[i % std::size(kRound)];
        const auto request = NewMessage(id);
        // The fields without a {} simply ignore the extra argument.
        google::protobuf::TextFormat::ParseFromString(fmt::format(fmt::runtime(fields), piece), request.get());

        // Timed from when the request is due, so that a slow reply also counts against those that it holds up.
        const Clock::time_point due = start + i * kInterval;
        // A time already past returns at once, so a late player catches up without pauses. If a
        // reply takes 250 ms, the request due at 100 ms goes out at 250 ms with 150 ms already
        // counted.
        std::this_thread::sleep_until(due);
        client.Send(RequestFrame(id, i + 1, request->SerializeAsString()));
        const Packet reply = client.ReceiveUntil(id + 1);
        results.milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - due).count());

        if (reply.status != Status::Ok) {
            ++results.refusals;
        } else if (id == MID::OpenChestReq) {
            piece = Body<OpenChestResponse>(reply).mapequip().rbegin()->uid();
        }
    }
}

} // namespace

int main()
{
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("vantor-bench-server-{}", getpid());
    ServerProcess server(folder);
    // The threads hold references to the clients, which a deque leaves in place as it grows.
    std::deque<SocketClient> clients;
    for (int i = 0; i < kPlayers; ++i) {
        for (const std::string command :
             {"player {}", "unlock all", "item 20002 100", "item 30003 100", "item 10001 1000"}) {
            server.Command(fmt::format(fmt::runtime(command), i));
        }
        clients.emplace_back(server.Port()).LogIn(std::to_string(i));
    }

    // Sized before the threads start, so that no reference to an element moves. Each thread writes
    // only to its own element and needs no lock.
    std::vector<Results> results(kPlayers);
    const Clock::time_point start = Clock::now() + kInterval;
    std::vector<std::jthread> players;
    for (int i = 0; i < kPlayers; ++i) {
        // The starts are spread over one interval, 2 ms apart: player 0 begins at once and player
        // 49 after 98 ms, so the requests do not arrive in bursts of fifty.
        players.emplace_back(Play, std::ref(clients[i]), start + i * kInterval / kPlayers, std::ref(results[i]));
    }
    // Destroying a jthread joins it. This must come before the clients go and before the results
    // are read.
    players.clear();
    clients.clear();
    server.Stop();
    std::filesystem::remove_all(folder);

    Results all;
    for (const Results& each : results) {
        std::ranges::copy(each.milliseconds, std::back_inserter(all.milliseconds));
        all.refusals += each.refusals;
    }
    std::ranges::sort(all.milliseconds);
    // Refused requests are timed too. With 5,000 times the median is element 2,500 and the 99th
    // percentile element 4,950.
    const size_t count = all.milliseconds.size();
    fmt::print(
        R"({{"name": "server", "requests": {}, "refusals": {}, "request_ms_p50": {:.2f}, "request_ms_p99": {:.2f}}})"
        "\n",
        count, all.refusals, all.milliseconds[count / 2], all.milliseconds[count * 99 / 100]);
}
