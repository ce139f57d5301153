/*
 * Offers typed static shortcuts to the framework's components. Each accessor hands its component
 * class to Components::Find and returns the resulting Ref; the struct holds no data of its own, so
 * no instance is needed and no order among the accessors matters. The headers of all these
 * components are included here, so code that includes this one can call methods on the result
 * without naming further headers.
 */
#pragma once

#include "Framework/Base/BaseComponent.h"
#include "Framework/Base/DataNodeComponent.h"
#include "Framework/Debugger/DebuggerComponent.h"
#include "Framework/Entity/EntityComponent.h"
#include "Framework/Event/EventComponent.h"
#include "Framework/FileSystem/FileSystemComponent.h"
#include "Framework/Fsm/FsmComponent.h"
#include "Framework/Fsm/ProcedureComponent.h"
#include "Framework/Localization/LocalizationComponent.h"
#include "Framework/Network/NetworkComponent.h"
#include "Framework/Pool/ObjectPoolComponent.h"
#include "Framework/Resource/ResourceComponent.h"
#include "Framework/Scene/SceneComponent.h"
#include "Framework/Setting/SettingComponent.h"
#include "Framework/Sound/SoundComponent.h"
#include "Framework/UI/UIComponent.h"
#include "Framework/Web/DownloadComponent.h"
#include "Framework/Web/WebRequestComponent.h"
#include "Main.Runtime/Messenger/MessengerComponent.h"

namespace Vantor {

// The accessors that the launcher's registry and the game's have in common. Each finds its component once, and is
// empty for as long as there is none.
struct FrameworkAccess {
    // The class in the return type and the one given to Find have to agree. A new accessor follows
    // the same pattern and needs its component's header among the includes.
    static Ref<BaseComponent> Base() { return Components::Find<BaseComponent>(); }
    static Ref<DataNodeComponent> DataNode() { return Components::Find<DataNodeComponent>(); }
    static Ref<DebuggerComponent> Debugger() { return Components::Find<DebuggerComponent>(); }
    // The result of a queued download does not come back from the call: GameEntryMain learns of it
    // through events that it subscribes to.
    static Ref<DownloadComponent> Download() { return Components::Find<DownloadComponent>(); }
    static Ref<EntityComponent> Entity() { return Components::Find<EntityComponent>(); }
    // GameEntryMain subscribes in its OnCreate without checking for an empty Ref, so the event
    // component has to be there by then.
    static Ref<EventComponent> Event() { return Components::Find<EventComponent>(); }
    static Ref<FileSystemComponent> FileSystem() { return Components::Find<FileSystemComponent>(); }
    static Ref<FsmComponent> Fsm() { return Components::Find<FsmComponent>(); }
    static Ref<LocalizationComponent> Localization() { return Components::Find<LocalizationComponent>(); }
    static Ref<NetworkComponent> Network() { return Components::Find<NetworkComponent>(); }
    static Ref<ObjectPoolComponent> ObjectPool() { return Components::Find<ObjectPoolComponent>(); }
    static Ref<ProcedureComponent> Procedure() { return Components::Find<ProcedureComponent>(); }
    // GameEntryMain builds its file paths from this component's ReadWritePath and ReadOnlyPath.
    static Ref<ResourceComponent> Resource() { return Components::Find<ResourceComponent>(); }
    static Ref<SceneComponent> Scene() { return Components::Find<SceneComponent>(); }
    static Ref<SettingComponent> Setting() { return Components::Find<SettingComponent>(); }
    static Ref<SoundComponent> Sound() { return Components::Find<SoundComponent>(); }
    static Ref<UIComponent> UI() { return Components::Find<UIComponent>(); }
    static Ref<WebRequestComponent> WebRequest() { return Components::Find<WebRequestComponent>(); }
    static Ref<MessengerComponent> Messenger() { return Components::Find<MessengerComponent>(); }
};

} // namespace Vantor
