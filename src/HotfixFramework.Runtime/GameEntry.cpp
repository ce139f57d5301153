#include "HotfixFramework.Runtime/GameEntry.h"

#include "Framework/Base/BaseComponent.h"
#include "Framework/Base/DataNodeComponent.h"
#include "Framework/Debugger/DebuggerComponent.h"
#include "Framework/FileSystem/FileSystemComponent.h"
#include "Framework/Fsm/ProcedureComponent.h"
#include "Framework/Network/NetworkComponent.h"
#include "Framework/Pool/ObjectPoolComponent.h"
#include "Framework/Resource/ResourceComponent.h"
#include "Framework/Scene/SceneComponent.h"
#include "Framework/Sound/SoundComponent.h"
#include "Framework/Web/DownloadComponent.h"
#include "Framework/Web/WebRequestComponent.h"
#include "HotfixFramework.Runtime/Caches/MaterialAssestComponent.h"
#include "HotfixFramework.Runtime/Caches/SpriteCollectionComponent.h"
#include "HotfixFramework.Runtime/Caches/TextureSetComponent.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"
#include "HotfixFramework.Runtime/Config/ConfigComponent.h"
#include "HotfixFramework.Runtime/Dispatcher/MainThreadDispatcherComponent.h"
#include "HotfixFramework.Runtime/Network/NetConnectorComponent.h"
#include "Main.Runtime/Messenger/MessengerComponent.h"

namespace Vantor {

// Defined here and not in the header, which nearly every file of the game includes.
#define ACCESSOR(Name, Component)                                                                                      \
    Component& GameEntry::Name()                                                                                       \
    {                                                                                                                  \
        return Components::Get<Component>();                                                                           \
    }

ACCESSOR(Base, BaseComponent)
ACCESSOR(DataNode, DataNodeComponent)
ACCESSOR(Debugger, DebuggerComponent)
ACCESSOR(Download, DownloadComponent)
ACCESSOR(Entity, EntityComponent)
ACCESSOR(Event, EventComponent)
ACCESSOR(FileSystem, FileSystemComponent)
ACCESSOR(Fsm, FsmComponent)
ACCESSOR(Localization, LocalizationComponent)
ACCESSOR(Network, NetworkComponent)
ACCESSOR(ObjectPool, ObjectPoolComponent)
ACCESSOR(Procedure, ProcedureComponent)
ACCESSOR(Resource, ResourceComponent)
ACCESSOR(Scene, SceneComponent)
ACCESSOR(Setting, SettingComponent)
ACCESSOR(Sound, SoundComponent)
ACCESSOR(UI, UIComponent)
ACCESSOR(WebRequest, WebRequestComponent)

ACCESSOR(Camera, CameraComponent)
ACCESSOR(Config, ConfigComponent)
ACCESSOR(MainThreadDispatcher, MainThreadDispatcherComponent)
ACCESSOR(MaterialAsset, MaterialAssestComponent)
ACCESSOR(Messenger, MessengerComponent)
ACCESSOR(NetConnector, NetConnectorComponent)
ACCESSOR(SpriteCollection, SpriteCollectionComponent)
ACCESSOR(TextureSet, TextureSetComponent)
ACCESSOR(Timer, TimerComponent)

const cfg::Tables& GameEntry::Tables()
{
    const cfg::Tables* tables = Config().Tables().get();
    if (!tables) {
        throw DeadReferenceError("The tables are not loaded yet");
    }
    return *tables;
}

} // namespace Vantor
