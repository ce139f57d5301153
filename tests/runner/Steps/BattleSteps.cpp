// The main line and the dungeons. "The battle" is the one on the screen, or else the main line.

#include "Engine/Core/Time.h"
#include "Engine/Text/Strings.h"
#include "Engine/UI/Label.h"
#include "HotfixBusiness/Battle/BattleComponent2.h"
#include "HotfixBusiness/Battle/Control/DropCtrl.h"
#include "HotfixBusiness/Battle/Control/TimeCtrl.h"
#include "HotfixBusiness/Battle/Role/RoleCtrl.h"
#include "HotfixBusiness/Battle/Spawn/SpawnCtrl.h"
#include "HotfixBusiness/Event/LoginEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/MainModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Fight/UIFightForm.h"
#include "HotfixBusiness/UI/Main/UIMainForm.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "runner/Vocabulary.h"

namespace Vantor::Scenario {
namespace {

Ref<IBattleMgr> FindBattle()
{
    const Ref<BattleComponent2> battles = Components::Find<BattleComponent2>();
    if (!battles) {
        return nullptr;
    }
    return battles->GetEnterMgr() ? battles->GetEnterMgr() : battles->NormalBattle();
}

template <typename T>
T& Ctrl()
{
    return *FindBattle()->GetModule<T>();
}

PlayerShipEntity& Ship()
{
    return *Ctrl<RoleCtrl>().GetPlayerShipEntity();
}

// A number of the battle as a condition, which does not hold while there is no battle or no ship.
Condition Measure(const std::string& name, std::string help, std::function<double()> read)
{
    return {name + " [OP] N", std::move(help), [read = std::move(read)](Run&, Words& words) {
                if (!FindBattle() || !Ctrl<RoleCtrl>().GetPlayerShipEntity()) {
                    words.Rest();
                    return Verdict{false, "no ship"};
                }
                return Verdict::Of(read(), words);
            }};
}

const Step kPreferBattle("prefer battle", "Before the login: the device remembers the battle as the last scene.",
                         [](Run& run, Words&) {
                             run.AdvanceUntil([] { return !!Components::Find<BattleComponent2>(); }, 30s);
                             GameEntry::Event().Subscribe<LoginFinishEventArgs>(&GameEntryBusiness::Battle2(), [] {
                                 GetModule<MainModule>().SetLastScene(ProcedureEnum::ProcedureBattle);
                             });
                         });

const Step kSinkShip("sink ship", "Deals it a deadly blow.",
                     [](Run&, Words&) { Ship().Damage(Ship().BattleAttributeData()->FinalMaxHp()); });

const Step kSlayMonsters("slay monsters", "Deals each a deadly blow.", [](Run&, Words&) {
    for (const auto& [id, monster] : Ctrl<RoleCtrl>().EnemyEntityDict()) {
        monster->Damage(monster->BattleAttributeData()->FinalMaxHp());
    }
});

const Step kCountdown("countdown TIME", "Leaves the boss fight or dungeon run so much time.",
                      [](Run&, Words& words) { Ctrl<TimeCtrl>().SetBossTime(ToInt(words.Duration().count() * 1000)); });

const Condition kState("battle state NAME", "Its state, such as NFight or DFail.", [](Run&, Words& words) {
    const Ref<IBattleMgr> battle = FindBattle();
    const FsmStateBase* state = battle ? battle->BattleFsm->CurrentState().Get() : nullptr;
    const std::string name = state ? TypeName(typeid(*state)) : "none";
    return Verdict{words.Text() == name, name};
});

const Condition kMeasures[] = {
    Measure("battle level", "The main line's level in play.",
            [] { return GameEntryBusiness::Battle2().NormalBattle()->BattleMainCfg->Id; }),
    Measure("battle map", "Its Map_Type id.", [] { return FindBattle()->MapTypeCfg->Id; }),
    Measure("battle wave", "A dungeon's wave, from 1.", [] { return Ctrl<SpawnCtrl>().CurWave(); }),
    Measure("battle monsters", "Those on the field.", [] { return Ctrl<RoleCtrl>().EnemyEntityDict().size(); }),
    Measure("battle countdown", "In seconds.", [] { return Ctrl<TimeCtrl>().BattleRemainingTime() / 1000.0; }),
    Measure("unreported coins", "Shown, but not yet granted.", [] { return Ctrl<DropCtrl>().AddCoin(); }),
    Measure("ship x", "On its map.", [] { return Ship().GetNode().LocalPosition().x; }),
    Measure("ship y", "Its height.", [] { return Ship().GetNode().LocalPosition().y; }),
    Measure("ship z", "On its map.", [] { return Ship().GetNode().LocalPosition().z; }),
    Measure("ship health", "In percent.",
            [] { return 100 * Ship().BattleAttributeData()->Hp() / Ship().BattleAttributeData()->FinalMaxHp(); }),
    Measure("camera view", "The battle camera's field of view.",
            [] { return GameEntry::Camera().BattleVirtualCamera->FieldOfView(); }),
    Measure("game speed", "2 during a speed-up.", [] { return Time::Scale(); }),
};

// The main line's title and the coin counter, as the player reads them, against the server's record.
const Condition
    kAgrees("server agrees",
            "The title names the level after those that the server has passed; the coins shown are the server's and "
            "those not yet "
            "reported.",
            [](Run& run, Words&) {
                const Ref<IBattleMgr> battle = GameEntryBusiness::Battle2().NormalBattle();
                const Ref<UIFightForm> fight = UIFightForm::Find();
                const Ref<UIMainForm> main = UIMainForm::Find();
                if (!battle || !fight || !main) {
                    return Verdict{false, "no main line on the screen"};
                }
                const auto text = [](const Node& root, std::string_view path) {
                    const Ref<Node> node = root.Find(path);
                    return node && node->Get<Label>() ? node->Get<Label>()->Text() : std::string("none");
                };
                const auto passed = TryParse<int64_t>(run.Server("get /numbers/30")).value_or(0);
                const auto coins = TryParse<int64_t>(run.Server("get /items/10002")).value_or(0);
                const int64_t unreported = battle->GetModule<DropCtrl>()->AddCoin();
                const std::string title = text(fight->GetNode(), "Main/Rect_Top/BattleProgress_Item/TxtM_Level");
                const std::string counter = text(main->GetNode(), "Rect_Top/PropItem_Coin/Label");
                const bool holds = title.starts_with(Format("{0}-", passed + 1)) &&
                                   counter == UIHelper::ToUnitString(coins + unreported);
                return Verdict{holds,
                               Format("title {0} after {1} passed, {2} coins shown of {3} saved and {4} unreported",
                                      title, passed, counter, coins, unreported)};
            });

} // namespace
} // namespace Vantor::Scenario
