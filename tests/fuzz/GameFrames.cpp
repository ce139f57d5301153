// Feeds frames to the client's connection, and through it to the handlers of all modules. Each input is received twice:
// as it is, and as the body of a sound packet whose message id its first byte picks.

#include "HotfixBusiness/Net/SoketClient.h"
#include "HotfixBusiness/Net/WebSocketNetworkComponent.h"
#include "HotfixFramework.Runtime/Utility/ByteUtils.h"
#include "Support/GameEntryTest.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/stubs/logging.h>

using namespace Vantor;

namespace {

class Client final : public GameEntryTest {
public:
    Client() { GameEntryBusiness::Module().InitModule(); }

    // An error in the log is the right answer to nonsense.
    void Receive(std::string frame)
    {
        m_Events.Fire(ServerReciveEventArgs::Create(std::move(frame)));
        Step();
        TakeErrors();
    }

private:
    void TestBody() override {}
};

std::string AsPush(uint8_t choice, std::string_view body)
{
    const auto& ids = *talvenor::MID_descriptor();
    std::string header(GameFrame::kServerHeaderLength, '\0');
    ByteUtils::WriteTo(header, 0, static_cast<int>(body.size()));
    ByteUtils::WriteTo(header, 4, ids.value(choice % ids.value_count())->number() << 16);
    ByteUtils::WriteTo(header, 12, GameFrame::kStatusSuccess);
    return header.append(body);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Client client;
    const google::protobuf::LogSilencer silence;

    const std::string input(data, data + size);
    client.Receive(input);
    if (!input.empty()) {
        client.Receive(AsPush(data[0], std::string_view(input).substr(1)));
    }
    return 0;
}
