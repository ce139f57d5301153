// Feeds frames to the game server, as a well-off player of the rules' test tables. The input is a run of records:
// a byte of length, two of message id, and that much body. Id 0 sends the body as the whole frame.

#include <cstdlib>

#include <google/protobuf/stubs/logging.h>

#include "Server/LocalGame.h"

using namespace Vantor;
using namespace Vantor::Server;

namespace {

void Enrich(Turn& turn)
{
    turn.world.allowsGameMaster = true;
    for (const auto& item : turn.tables.TbItem().DataList()) {
        turn.player.items[item.Id] = 1000;
    }
    turn.player.heroes = {{1, {}}, {2, {}}};
    turn.player.cannons = {{11, {}}, {12, {}}};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const auto tables = cfg::Tables::FromFolder(VANTOR_SERVER_TEST_TABLES);
    const google::protobuf::LogSilencer silence;
    LocalGame local(*tables);
    local.game.Arrange(Enrich);
    local.Send(LoginFrame("ann"));

    constexpr size_t kHeadSize = 3;
    constexpr uint32_t kRequestId = 7;
    for (std::string_view input(reinterpret_cast<const char*>(data), size); input.size() >= kHeadSize;) {
        const int id = static_cast<uint8_t>(input[1]) << 8 | static_cast<uint8_t>(input[2]);
        const std::string body(input.substr(kHeadSize, static_cast<uint8_t>(input[0])));
        input.remove_prefix(kHeadSize + body.size());

        local.now += kSecondsPerHour;
        const auto packets = local.Send(id == 0 ? body : RequestFrame(id, kRequestId, body));
        if (std::ranges::count(packets, kRequestId, &Packet::requestId) > 1 || local.game.GetTraffic().errors > 0) {
            std::abort();
        }
    }
    return 0;
}
