/*
 * Ties each message id from the server to the module method that handles it. Init makes one typed
 * registration per line, and NetHandler wraps the method so that it receives the message, the
 * request or the whole packet, as its parameters ask. Later, OnPakckage finds the handler by the
 * packet's id and ignores an id that has none. The order of the lines has no effect as long as no
 * id appears twice, since the first handler of an id stays. The message headers complete types
 * that module headers such as LoginModule.h and UnlockModule.h only declare.
 */
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Guide/GuideModule.h"
#include "HotfixBusiness/Module/ActivityModule.h"
#include "HotfixBusiness/Module/AttributeModule.h"
#include "HotfixBusiness/Module/BattleBoxModule.h"
#include "HotfixBusiness/Module/BattleDungeonModule.h"
#include "HotfixBusiness/Module/BattleModule.h"
#include "HotfixBusiness/Module/FurnaceModule.h"
#include "HotfixBusiness/Module/HomeModule.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/MainTaskModule.h"
#include "HotfixBusiness/Module/PartnerModule.h"
#include "HotfixBusiness/Module/SchemeModule.h"
#include "HotfixBusiness/Module/SideCannonModule.h"
#include "HotfixBusiness/Module/UnlockModule.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/Net/LoginModule.h"
#include "HotfixBusiness/Net/NetHandler.h"
#include "Messages/game/GuideMessage.pb.h"
#include "Messages/game/HallLoginMessage.pb.h"
#include "Messages/game/UnlockMessage.pb.h"

// Class is used twice, as the name of the module's member in GameEntryBusiness::Module() and as
// the type that owns the method, so the two must be spelled alike. The method must be public and
// not overloaded, or its parameters could not be deduced. A wrong name fails to compile.
#define HANDLE(Id, Class, Method)                                                                                      \
    NetHandler::Instance().Register(MID::Id, GameEntryBusiness::Module().Class, &Class::Method)

namespace Vantor {

// Each handler keeps the module reference it is given here, so a module that is replaced
// afterwards would not be reached. A second call changes nothing for ids that are still
// registered.
void NetHandlerRegister::Init()
{
    HANDLE(LoginRes, LoginModule, OnLoginRes);
    HANDLE(KillUserRes, LoginModule, OnKillUserRes);
    // This method takes the packet itself, so it runs for every packet with this id, whatever the
    // body. The two above run only when their message is present.
    HANDLE(LoginFinishRes, LoginModule, OnLoginFinishRes);

    // The id on the left decides what arrives; the method's name is free and here differs from it.
    HANDLE(GMCommandRes, ItemModule, GMCommandResponse);
    HANDLE(ItemListRes, ItemModule, ItemListRes);
    HANDLE(AddItemRes, ItemModule, AddItemRes);
    HANDLE(RemoveItemRes, ItemModule, RemoveItemRes);

    // Asks for the response alone, so it also handles updates that the server sends without a
    // request.
    HANDLE(UserInfoRes, UserInfoModule, OnUserInfoRes);

    HANDLE(AttributeListRes, AttributeModule, OnAttributeListRes);

    HANDLE(EquipListRes, FurnaceModule, EquipListRes);
    HANDLE(WearEquipRes, FurnaceModule, WearEquipRes);
    HANDLE(EquipSellRes, FurnaceModule, EquipSellRes);
    HANDLE(OpenChestRes, FurnaceModule, OpenChestRes);
    // The furnace's level-up goes to OpenFurnaceUpRes, which a search for the id's name would not
    // find.
    HANDLE(FurnaceUpLevelRes, FurnaceModule, OpenFurnaceUpRes);
    HANDLE(FurnaceUpLevelSpeedRes, FurnaceModule, FurnaceUpLevelSpeedRes);
    // The list of schemes goes to the furnace module, while the other scheme messages below go to
    // SchemeModule.
    HANDLE(SchemeListRes, FurnaceModule, SchemeListRes);
    HANDLE(TakeOffEquipRes, FurnaceModule, TakeOffEquipRes);

    HANDLE(ChangeSchemeNameRes, SchemeModule, SchemeNameRes);
    HANDLE(ChangeGameSchemeRes, SchemeModule, ChangeGameSchemeRes);
    HANDLE(ChangeEquipSchemeRes, SchemeModule, ChangeEquipSchemeRes);
    HANDLE(QuerySchemeRes, SchemeModule, QuerySchemeRes);

    HANDLE(HeroListRes, PartnerModule, HeroListRes);
    HANDLE(HeroBattleRes, PartnerModule, HeroBattleRes);
    HANDLE(HeroUnBattleRes, PartnerModule, HeroUnBattleRes);
    HANDLE(HeroUpLevelRes, PartnerModule, HeroUpLevelRes);
    HANDLE(HeroUpStarRes, PartnerModule, HeroUpStarRes);
    HANDLE(HeroBreakthroughRes, PartnerModule, HeroBreakthroughRes);
    HANDLE(HeroFragmentMergeRes, PartnerModule, HeroFragmentMergeRes);
    HANDLE(HeroRecruitRes, PartnerModule, HeroRecruitRes);
    HANDLE(HeroCompendiumUpLevelRes, PartnerModule, HeroCompendiumUpLevelRes);

    HANDLE(BattleMainKillMonsterRes, BattleModule, BattleMainKillMonsterRes);
    HANDLE(BattleMainKillBossRes, BattleModule, BattleMainKillBossRes);
    HANDLE(BattleMainSpeedRes, BattleModule, BattleMainSpeedRes);
    HANDLE(BattleMainRewardRes, BattleModule, BattleMainRewardRes);

    HANDLE(BattleDungeonListRes, BattleDungeonModule, BattleDungeonListRes);
    HANDLE(BattleDungeonBeginRes, BattleDungeonModule, BattleDungeonBeginResponse);
    HANDLE(BattleDungeonFinishRes, BattleDungeonModule, BattleDungeonFinishResponse);
    HANDLE(BattleDungeonSweepRes, BattleDungeonModule, BattleDungeonSweepResponse);
    HANDLE(BattleDungeonAdRes, BattleDungeonModule, BattleDungeonAdResponse);

    // Serves both the full list and later additions, which UnlockListRes tells apart by a flag in
    // the message.
    HANDLE(UnlockListRes, UnlockModule, UnlockListRes);

    HANDLE(MainTaskListRes, MainTaskModule, MainTaskListRes);
    HANDLE(MainTaskRewardRes, MainTaskModule, MainTaskRewardResponse);

    HANDLE(SideCannonRes, SideCannonModule, SideCannonRes);
    HANDLE(SideCannonBattleRes, SideCannonModule, SideCannonBattleRes);
    HANDLE(SideCannonUnBattleRes, SideCannonModule, SideCannonUnBattleRes);
    HANDLE(SideCannonUpLevelRes, SideCannonModule, SideCannonUpLevelRes);
    HANDLE(SideCannonMergeRes, SideCannonModule, SideCannonMergeRes);
    HANDLE(SideCannonCompendiumUpLevelRes, SideCannonModule, SideCannonCompendiumUpLevelRes);

    HANDLE(BattleBoxListRes, BattleBoxModule, BattleBoxListResponse);
    HANDLE(OpenBattleBoxRes, BattleBoxModule, OpenBattleBoxResponse);

    HANDLE(HomeInfoRes, HomeModule, HomeInfoRes);
    HANDLE(HomeEnterRes, HomeModule, HomeEnterRes);
    HANDLE(HomeSyncRes, HomeModule, HomeSyncRes);
    HANDLE(HomeOnWorkRes, HomeModule, HomeOnWorkRes);
    HANDLE(HomeOffWorkRes, HomeModule, HomeOffWorkRes);
    HANDLE(HomeWoodPutStorageRes, HomeModule, HomeWoodPutStorageRes);
    HANDLE(HomeBuildUpLevelRes, HomeModule, HomeBuildUpLevelRes);
    HANDLE(HomeBuildUnlockRes, HomeModule, HomeBuildUnlockRes);

    HANDLE(GuideListRes, GuideModule, GuideListRes);

    // A new message needs one such line, with its module's header included above. Without the line
    // its packets are dropped silently.
    HANDLE(ActivityRListRes, ActivityModule, ActivityRListResponse);
    HANDLE(ActivitySignRes, ActivityModule, ActivitySignResponse);
}

} // namespace Vantor
