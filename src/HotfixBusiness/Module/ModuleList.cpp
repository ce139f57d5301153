/*
 * Fixes which modules exist and the order in which they are created, which is also the order of
 * each later pass over them, such as OnInit or OnUpdate. A new module needs a Ref in the header,
 * its include here, since AddModule constructs the class, and a line below at a point after the
 * modules that its OnInit uses.
 */
#include "HotfixBusiness/Event/Trigger/EventModule.h"
#include "HotfixBusiness/Guide/GuideModule.h"
#include "HotfixBusiness/Home/Map/HomeMapEntityMgr.h"
#include "HotfixBusiness/Home/Map/HomeMapMgr.h"
#include "HotfixBusiness/Module/ActivityModule.h"
#include "HotfixBusiness/Module/AttributeModule.h"
#include "HotfixBusiness/Module/BattleBoxModule.h"
#include "HotfixBusiness/Module/BattleDungeonModule.h"
#include "HotfixBusiness/Module/BattleModule.h"
#include "HotfixBusiness/Module/EquipInfoModule.h"
#include "HotfixBusiness/Module/FurnaceModule.h"
#include "HotfixBusiness/Module/HomeModule.h"
#include "HotfixBusiness/Module/InputModule.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/MainModule.h"
#include "HotfixBusiness/Module/MainTaskModule.h"
#include "HotfixBusiness/Module/ModuleComponent.h"
#include "HotfixBusiness/Module/PartnerModule.h"
#include "HotfixBusiness/Module/RoleDialogModule.h"
#include "HotfixBusiness/Module/SchemeModule.h"
#include "HotfixBusiness/Module/SideCannonModule.h"
#include "HotfixBusiness/Module/UnlockModule.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/Net/LoginModule.h"

namespace Vantor {

// A module's OnInit may rely on that of the modules before it.
void ModuleComponent::CreateModules()
{
    // The type of the Ref picks the class to construct, so a property can't end up with a module
    // of another class. Each property is filled as soon as its module exists, while those further
    // down are still empty.
    const auto create = [this]<typename T>(Ref<T>& property) { property = AddModule<T>(); };

    create(LoginModule);
    create(ShowModule);
    create(MainModule);
    create(RoleDialogModule);
    create(HomeMapMgr);
    create(HomeMapEntityMgr);
    create(UserInfoModule);
    create(FurnaceModule);
    create(EquipInfoModule);
    create(ItemModule);
    create(SchemeModule);
    create(SideCannonModule);
    create(PartnerModule);
    create(AttributeModule);
    create(BattleBoxModule);
    create(BattleModule);
    create(InputModule);
    create(BattleDungeonModule);
    create(UnlockModule);
    create(HomeModule);
    create(MainTaskModule);
    create(EventModule);
    create(GuideModule);
    create(ActivityModule);
}

} // namespace Vantor
