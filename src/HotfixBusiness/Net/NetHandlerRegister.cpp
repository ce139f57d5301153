#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/Net/LoginModule.h"
#include "HotfixBusiness/Net/NetHandler.h"
#include "Messages/game/HallLoginMessage.pb.h"

#define HANDLE(Id, Class, Method)                                                                                      \
    NetHandler::Instance().Register(MID::Id, GameEntryBusiness::Module().Class, &Class::Method)

namespace Vantor {

void NetHandlerRegister::Init()
{
    HANDLE(LoginRes, LoginModule, OnLoginRes);
    HANDLE(KillUserRes, LoginModule, OnKillUserRes);
    HANDLE(LoginFinishRes, LoginModule, OnLoginFinishRes);

    // TODO(ItemModule): HANDLE(GMCommandRes, ItemModule, GMCommandResponse);
    // TODO(ItemModule): HANDLE(ItemListRes, ItemModule, ItemListRes);
    // TODO(ItemModule): HANDLE(AddItemRes, ItemModule, AddItemRes);
    // TODO(ItemModule): HANDLE(RemoveItemRes, ItemModule, RemoveItemRes);

    HANDLE(UserInfoRes, UserInfoModule, OnUserInfoRes);

    // TODO(AttributeModule): HANDLE(AttributeListRes, AttributeModule, OnAttributeListRes);

    // TODO(FurnaceModule): HANDLE(EquipListRes, FurnaceModule, EquipListRes);
    // TODO(FurnaceModule): HANDLE(WearEquipRes, FurnaceModule, WearEquipRes);
    // TODO(FurnaceModule): HANDLE(EquipSellRes, FurnaceModule, EquipSellRes);
    // TODO(FurnaceModule): HANDLE(OpenChestRes, FurnaceModule, OpenChestRes);
    // TODO(FurnaceModule): HANDLE(FurnaceUpLevelRes, FurnaceModule, OpenFurnaceUpRes);
    // TODO(FurnaceModule): HANDLE(FurnaceUpLevelSpeedRes, FurnaceModule, FurnaceUpLevelSpeedRes);
    // TODO(FurnaceModule): HANDLE(SchemeListRes, FurnaceModule, SchemeListRes);
    // TODO(FurnaceModule): HANDLE(TakeOffEquipRes, FurnaceModule, TakeOffEquipRes);

    // TODO(SchemeModule): HANDLE(ChangeSchemeNameRes, SchemeModule, SchemeNameRes);
    // TODO(SchemeModule): HANDLE(ChangeGameSchemeRes, SchemeModule, ChangeGameSchemeRes);
    // TODO(SchemeModule): HANDLE(ChangeEquipSchemeRes, SchemeModule, ChangeEquipSchemeRes);
    // TODO(SchemeModule): HANDLE(QuerySchemeRes, SchemeModule, QuerySchemeRes);

    // TODO(PartnerModule): HANDLE(HeroListRes, PartnerModule, HeroListRes);
    // TODO(PartnerModule): HANDLE(HeroBattleRes, PartnerModule, HeroBattleRes);
    // TODO(PartnerModule): HANDLE(HeroUnBattleRes, PartnerModule, HeroUnBattleRes);
    // TODO(PartnerModule): HANDLE(HeroUpLevelRes, PartnerModule, HeroUpLevelRes);
    // TODO(PartnerModule): HANDLE(HeroUpStarRes, PartnerModule, HeroUpStarRes);
    // TODO(PartnerModule): HANDLE(HeroBreakthroughRes, PartnerModule, HeroBreakthroughRes);
    // TODO(PartnerModule): HANDLE(HeroFragmentMergeRes, PartnerModule, HeroFragmentMergeRes);
    // TODO(PartnerModule): HANDLE(HeroRecruitRes, PartnerModule, HeroRecruitRes);
    // TODO(PartnerModule): HANDLE(HeroCompendiumUpLevelRes, PartnerModule, HeroCompendiumUpLevelRes);

    // TODO(BattleModule): HANDLE(BattleMainKillMonsterRes, BattleModule, BattleMainKillMonsterRes);
    // TODO(BattleModule): HANDLE(BattleMainKillBossRes, BattleModule, BattleMainKillBossRes);
    // TODO(BattleModule): HANDLE(BattleMainSpeedRes, BattleModule, BattleMainSpeedRes);
    // TODO(BattleModule): HANDLE(BattleMainRewardRes, BattleModule, BattleMainRewardRes);

    // TODO(BattleDungeonModule): HANDLE(BattleDungeonListRes, BattleDungeonModule, BattleDungeonListRes);
    // TODO(BattleDungeonModule): HANDLE(BattleDungeonBeginRes, BattleDungeonModule, BattleDungeonBeginResponse);
    // TODO(BattleDungeonModule): HANDLE(BattleDungeonFinishRes, BattleDungeonModule, BattleDungeonFinishResponse);
    // TODO(BattleDungeonModule): HANDLE(BattleDungeonSweepRes, BattleDungeonModule, BattleDungeonSweepResponse);
    // TODO(BattleDungeonModule): HANDLE(BattleDungeonAdRes, BattleDungeonModule, BattleDungeonAdResponse);

    // TODO(UnlockModule): HANDLE(UnlockListRes, UnlockModule, UnlockListRes);

    // TODO(MainTaskModule): HANDLE(MainTaskListRes, MainTaskModule, MainTaskListRes);
    // TODO(MainTaskModule): HANDLE(MainTaskRewardRes, MainTaskModule, MainTaskRewardResponse);

    // TODO(SideCannonModule): HANDLE(SideCannonRes, SideCannonModule, SideCannonRes);
    // TODO(SideCannonModule): HANDLE(SideCannonBattleRes, SideCannonModule, SideCannonBattleRes);
    // TODO(SideCannonModule): HANDLE(SideCannonUnBattleRes, SideCannonModule, SideCannonUnBattleRes);
    // TODO(SideCannonModule): HANDLE(SideCannonUpLevelRes, SideCannonModule, SideCannonUpLevelRes);
    // TODO(SideCannonModule): HANDLE(SideCannonMergeRes, SideCannonModule, SideCannonMergeRes);
    // TODO(SideCannonModule): HANDLE(SideCannonCompendiumUpLevelRes, SideCannonModule, SideCannonCompendiumUpLevelRes);

    // TODO(BattleBoxModule): HANDLE(BattleBoxListRes, BattleBoxModule, BattleBoxListResponse);
    // TODO(BattleBoxModule): HANDLE(OpenBattleBoxRes, BattleBoxModule, OpenBattleBoxResponse);

    // TODO(HomeModule): HANDLE(HomeInfoRes, HomeModule, GetEnterHomeInfos);
    // TODO(HomeModule): HANDLE(HomeEnterRes, HomeModule, HomeEnterRes);
    // TODO(HomeModule): HANDLE(HomeSyncRes, HomeModule, HomeSyncRes);
    // TODO(HomeModule): HANDLE(HomeOnWorkRes, HomeModule, HomeOnWorkRes);
    // TODO(HomeModule): HANDLE(HomeOffWorkRes, HomeModule, HomeOffWorkRes);
    // TODO(HomeModule): HANDLE(HomeWoodPutStorageRes, HomeModule, HomeWoodPutStorageRes);
    // TODO(HomeModule): HANDLE(HomeBuildUpLevelRes, HomeModule, HomeBuildUpLevelRes);
    // TODO(HomeModule): HANDLE(HomeBuildUnlockRes, HomeModule, HomeBuildUnlockRes);

    // TODO(GuideModule): HANDLE(GuideListRes, GuideModule, GuideListRes);

    // TODO(ActivityModule): HANDLE(ActivityRListRes, ActivityModule, ActivityRListResponse);
    // TODO(ActivityModule): HANDLE(ActivitySignRes, ActivityModule, ActivitySignResponse);
}

} // namespace Vantor
