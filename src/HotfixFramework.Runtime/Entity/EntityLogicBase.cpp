#include "HotfixFramework.Runtime/Entity/EntityLogicBase.h"

#include "HotfixFramework.Runtime/GameEntry.h"
#include "Main.Runtime/Messenger/MessengerComponent.h"

namespace Vantor {

void EntityLogicBase::Close()
{
    GameEntry::Entity().HideEntity(this);
}

void EntityLogicBase::OnShow(const UserData& userData)
{
    if (Id() > kLastReservedId) {
        GameEntry::Messenger().SendEvent(kMessengerEntityShown, {Id()});
    }
}

} // namespace Vantor
