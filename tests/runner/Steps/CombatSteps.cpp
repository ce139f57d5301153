// Arming the ship without its forms, and watching what it fires.

#include "HotfixBusiness/Battle/BattleComponent2.h"
#include "HotfixBusiness/Battle/Role/RoleCtrl.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/PartnerModule.h"
#include "HotfixBusiness/Module/SideCannonModule.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "runner/Vocabulary.h"

namespace Vantor::Scenario {
namespace {

constexpr int kFirstScheme = 1;

const Step kMountCannon("mount cannon ID SLOT", "Asks the server to put it there.", [](Run&, Words& words) {
    const int cannon = words.Int();
    const int slot = words.Int();
    auto& cannons = GetModule<SideCannonModule>();
    if (const int mounted = cannons.GetSlotCannon(slot); mounted != 0) {
        cannons.SideCannonUnBattleRequest(mounted, kFirstScheme, slot);
    }
    cannons.SideCannonBattleRequest(kFirstScheme, cannon, slot);
});

const Step kFieldHero("field hero ID PLACE", "Asks the server to put it there.", [](Run&, Words& words) {
    const int hero = words.Int();
    const int place = words.Int();
    auto& heroes = GetModule<PartnerModule>();
    heroes.HeroBattleRequest(place, hero, /*swapsTraining*/ heroes.DicGetHeroInfo(place) != 0);
});

// The server passes a level only for a boss beaten with a full bar, so the bar is filled there first.
const Step kSummonBoss("summon boss", "Fills the level's progress and calls its boss, which can then be beaten.",
                       [](Run& run, Words&) {
                           const int full = GameEntryBusiness::Battle2().NormalBattle()->BattleMainCfg->MonsNumber;
                           run.Server(fmt::format("number {} {}",
                                                  static_cast<int>(NumberInfoType::NIT_BattleMainProgress), full));
                           GameEntry::Event().Fire(BattleMainChallengeBossEventArgs::Create());
                       });

const Step kToughenShip("toughen ship", "Gives it more hit points than it can lose.", [](Run&, Words&) {
    const auto ship = GameEntryBusiness::Battle2().GetEnterMgr()->GetModule<RoleCtrl>()->GetPlayerShipEntity();
    BattleAttributes& attributes = *ship->BattleAttributeData();
    attributes.ChangeAttribute(cfg::EAttributeType::Hp, 1e9);
    attributes.UpdateHp(attributes.FinalMaxHp());
});

// The bar over the ship shows each of its looks, well, hurt and in danger, at the share that it is left.
const Step kWoundShip("wound ship PERCENT", "Leaves it that share of its hit points.", [](Run&, Words& words) {
    const auto ship = GameEntryBusiness::Battle2().GetEnterMgr()->GetModule<RoleCtrl>()->GetPlayerShipEntity();
    BattleAttributes& attributes = *ship->BattleAttributeData();
    attributes.UpdateHp(attributes.FinalMaxHp() * words.Int() / 100);
});

const Condition kEntity("entity TEMPLATE", "One is shown, such as Effect/rocket.", [](Run&, Words& words) {
    const bool isShown = GameEntry::Entity().HasEntity(AssetUtility::Entity::GetEntityAsset(words.Text()));
    return Verdict{isShown, isShown ? "shown" : "none"};
});

} // namespace
} // namespace Vantor::Scenario
