// The main screen, and the requests for another scene that come from other places than its switch.

#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/InputModule.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"
#include "runner/Vocabulary.h"

namespace Vantor::Scenario {
namespace {

const Step kSleepAfter("sleep after SECONDS", "How long the game may go without input; the login steps put it off.",
                       [](Run&, Words& words) { GetModule<InputModule>().SleepReachTime = words.Int(); });

const Step kRequestScene("request scene HOME|BATTLE|DUNGEON", "As a guide or a reply would.", [](Run&, Words& words) {
    const std::string scene = words.Text();
    if (scene == "home") {
        GameEntry::Event().Fire(EnterHomeEventArgs::Create());
    } else if (scene == "battle") {
        GameEntry::Event().Fire(EnterBattleNormalEventArgs::Create());
    } else {
        GameEntry::Event().Fire(EnterBattleDungeonEventArgs::Create());
    }
});

const Step kOpenForm("open form ID [NUMBER]",
                     "Opens a form that no control of the game opens; the number is its argument.",
                     [](Run&, Words& words) {
                         const int form = words.Int();
                         UIExtension::OpenUIForm(form, words.IsEmpty() ? UserData() : UserData(words.Int()));
                     });

} // namespace
} // namespace Vantor::Scenario
