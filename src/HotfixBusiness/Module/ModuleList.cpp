#include "HotfixBusiness/Event/Trigger/EventModule.h"
#include "HotfixBusiness/Module/MainModule.h"
#include "HotfixBusiness/Module/ModuleComponent.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/Net/LoginModule.h"

namespace Vantor {

// A module's OnInit may rely on that of the modules before it.
void ModuleComponent::CreateModules()
{
    const auto create = [this]<typename T>(Ref<T>& property) { property = AddModule<T>(); };

    create(LoginModule);
    create(ShowModule);
    create(MainModule);
    // TODO(RoleDialogModule): create(RoleDialogModule);
    // TODO(HomeMapMgr): create(HomeMapMgr);
    // TODO(HomeMapEntityMgr): create(HomeMapEntityMgr);
    create(UserInfoModule);
    // TODO(FurnaceModule): create(FurnaceModule);
    // TODO(EquipInfoModule): create(EquipInfoModule);
    // TODO(ItemModule): create(ItemModule);
    // TODO(SchemeModule): create(SchemeModule);
    // TODO(SideCannonModule): create(SideCannonModule);
    // TODO(PartnerModule): create(PartnerModule);
    // TODO(AttributeModule): create(AttributeModule);
    // TODO(BattleBoxModule): create(BattleBoxModule);
    // TODO(BattleModule): create(BattleModule);
    // TODO(InputModule): create(InputModule);
    // TODO(BattleDungeonModule): create(BattleDungeonModule);
    // TODO(UnlockModule): create(UnlockModule);
    // TODO(HomeModule): create(HomeModule);
    // TODO(MainTaskModule): create(MainTaskModule);
    create(EventModule);
    // TODO(GuideModule): create(GuideModule);
    // TODO(ActivityModule): create(ActivityModule);
}

} // namespace Vantor
