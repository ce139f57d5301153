// The game connection, the login and the server's clock.

#include "Engine/Storage/Files.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Strings.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/Net/LoginModule.h"
#include "HotfixBusiness/Net/SoketClient.h"
#include "HotfixBusiness/Net/WebSocketNetworkComponent.h"
#include "Messages/game/HallCommandMessage.pb.h"
#include "runner/Vocabulary.h"

namespace Vantor::Scenario {
namespace {

// Asks the server for items over the game's connection and later checks that what the client was
// told agrees with what the server stored. Requests go out as game-master commands, and their
// effect is read back through the item count the client holds. While asking, a journal of running
// totals is appended to a file in the run's folder; the matching condition takes its last line as
// a lower and an upper bound for the server's own number. The remaining conditions only read the
// client's login, user values and clock.
constexpr const char* kJournal = "acknowledged.txt";

// Returns nothing about the outcome: a caller learns of a grant through the count in ItemModule.
void RequestItem(int id, int count)
{
    talvenor::GMCommandRequest request;
    request.set_command(talvenor::AddThing);
    request.set_id(id);
    request.set_parameter(count);
    GameEntryBusiness::WebSocket().Request(MID::GMCommandReq, request);
}

const Step kRequestItem("request item ID COUNT", "The client asks as a game master; a negative count takes away.",
                        [](Run&, Words& words) {
                            // Read into a local first, because C++ does not fix the order in which
                            // arguments are evaluated; two Int() calls inside one call could swap
                            // the id and the count.
                            const int id = words.Int();
                            RequestItem(id, words.Int());
                        });

// Each line is "ASKED ACKNOWLEDGED": the count that the player would have if all that the client asked for were
// granted, and the count that the replies gave. A line is written before what it counts is sent, and after it is
// answered, so a kill at any moment leaves a true one last.
void Journal(Run& run, int64_t sent, int64_t acknowledged)
{
    Files::Append(run.Options().folder / kJournal, fmt::format("{} {}\n", sent, acknowledged));
}

const Step kAcknowledge("acknowledge ITEM TIMES",
                        "Asks for one of the item at a time, as a game master, up to three in flight, and keeps a "
                        "journal of what was asked for and what the replies granted.",
                        [](Run& run, Words& words) {
                            const int id = words.Int();
                            const int times = words.Int();
                            // Both columns of the journal build on the count held at the start, so
                            // they are totals that can be compared directly with the saved number,
                            // not gains.
                            const int64_t start = GetModule<ItemModule>().GetItemCount(id);
                            int64_t sent = 0;
                            // Batches go 1, 2, 3, 1, 2, 3, and the last is cut to what remains: 5
                            // times gives 1, 2 and 2. With 0 times nothing is sent or written.
                            for (int round = 0; sent < times; ++round) {
                                const int64_t more = std::min<int64_t>(round % 3 + 1, times - sent);
                                // Counts the batch as asked for before it goes out. Starting from
                                // 10, the first line is "11 10", which covers a grant that was
                                // saved but whose reply never arrived.
                                Journal(run, start + sent + more, GetModule<ItemModule>().GetItemCount(id));
                                for (int i = 0; i < more; ++i) {
                                    RequestItem(id, 1);
                                }
                                sent += more;
                                // Only one frame passes between batches, so the second column may
                                // lag behind the first until more replies have come in.
                                run.Frame();
                                Journal(run, start + sent, GetModule<ItemModule>().GetItemCount(id));
                            }
                        });

const Condition kKept("acknowledged kept ITEM",
                      "The server's player has all that the journal's replies granted, and no more than was asked for.",
                      [](Run& run, Words& words) {
                          const std::string path = fmt::format("/items/{}", words.Int());
                          // An answer that is not a number counts as 0, so a player without the
                          // item is compared as having none.
                          const auto saved = TryParse<int64_t>(run.Server("get " + path)).value_or(0);
                          const auto file = run.Options().folder / kJournal;
                          const std::vector<std::string> lines =
                              Files::Exists(file) ? Split(Trim(Files::Read(file)), '\n') : std::vector<std::string>();
                          // Without a journal both bounds equal the saved number, and the
                          // condition holds.
                          int64_t sent = saved, acknowledged = saved;
                          if (!lines.empty()) {
                              const std::vector<std::string> last = Split(lines.back(), ' ');
                              sent = Parse<int64_t>(last.at(0));
                              acknowledged = Parse<int64_t>(last.at(1));
                          }
                          // With a last line of "15 12", any saved count from 12 to 15 holds; 11
                          // would mean that an acknowledged item was lost, 16 that more was
                          // granted than asked for.
                          return Verdict{
                              acknowledged <= saved && saved <= sent,
                              fmt::format("{} saved, {} acknowledged, {} asked for", saved, acknowledged, sent)};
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
                               // Positive when the client's idea of the server's time is later
                               // than the run's clock: 105 against 100 gives a lead of 5.
                               return Verdict::Of(GetModule<UserInfoModule>().ServerTime() - run.UnixTime(), words);
                           });

} // namespace
} // namespace Vantor::Scenario
