// The game connection, the login and the server's clock.

#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/Net/LoginModule.h"
#include "HotfixBusiness/Net/SoketClient.h"
#include "HotfixBusiness/Net/WebSocketNetworkComponent.h"
#include "Messages/game/HallCommandMessage.pb.h"
#include "runner/Vocabulary.h"

namespace Vantor::Scenario {
namespace {

const Step kRequestItem("request item ID COUNT", "The client asks as a game master; a negative count takes away.",
                        [](Run&, Words& words) {
                            talvenor::GMCommandRequest request;
                            request.set_command(talvenor::AddThing);
                            request.set_id(words.Int());
                            request.set_parameter(words.Int());
                            GameEntryBusiness::WebSocket().Request(MID::GMCommandReq, request);
                        });

const Condition kLoggedIn("logged in", "The client is connected and has had all of its login.", [](Run&, Words&) {
    if (SoketClient::Instance().IsDisConnected()) {
        return Verdict{false, "no connection"};
    }
    return Verdict{GetModule<LoginModule>().IsLoginFinish(), "connected"};
});

const Condition kFirstLogin("first login", "This player had not logged in on this device before.",
                            [](Run&, Words&) { return Verdict{GetModule<LoginModule>().IsFirstLogin, "-"}; });

const Condition kNumber("number KEY [OP] N", "The client's value of a NumberInfoType, such as 1 for the level.",
                        [](Run&, Words& words) {
                            const auto type = static_cast<NumberInfoType>(words.Int());
                            return Verdict::Of(GetModule<UserInfoModule>().GetInfoDataNum(type), words);
                        });

const Condition kClockLead("clock lead [OP] N", "Seconds by which the client takes the server's clock to be ahead.",
                           [](Run& run, Words& words) {
                               return Verdict::Of(GetModule<UserInfoModule>().ServerTime() - run.UnixTime(), words);
                           });

} // namespace
} // namespace Vantor::Scenario
