/*
 * Builds the framework's node tree in one pass, with BaseComponent on the root itself and each
 * other component on a named child of its own. Components register as they are created, so the
 * order of the lines below is also the order of registration. Within one stage that order decides
 * who updates first, and its reverse decides who shuts down first.
 */
#include "Framework/Base/FrameworkRoot.h"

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

namespace Vantor {

Node& CreateFrameworkRoot()
{
    // A second root cannot be made while the first one lives: its BaseComponent would be refused
    // with a DuplicateKeyError.
    Node& root = Node::Create(kFrameworkRootName);
    // The return type is spelled out because a lambda would otherwise return the node by value.
    const auto child = [&root](const char* name) -> Node& { return Node::Create(name, root); };

    // A component's creation step may use those before it.
    root.Add<BaseComponent>();
    child("Event").Add<EventComponent>();
    child("Object Pool").Add<ObjectPoolComponent>();
    child("Data Node").Add<DataNodeComponent>();
    child("Setting").Add<SettingComponent>();
    child("File System").Add<FileSystemComponent>();
    child("Web Request").Add<WebRequestComponent>();
    child("Download").Add<DownloadComponent>();
    child("Network").Add<NetworkComponent>();
    // BaseComponent::EditorResourceMode can be asked only from here on, as it looks this component
    // up and throws without it.
    child("Resource").Add<ResourceComponent>();
    child("Localization").Add<LocalizationComponent>();
    child("Fsm").Add<FsmComponent>();
    child("Procedure").Add<ProcedureComponent>();
    child("Scene").Add<SceneComponent>();
    child("Sound").Add<SoundComponent>();
    child("Entity").Add<EntityComponent>();
    child("UI").Add<UIComponent>();
    // Being last, it finds all the others registered when it is created.
    child("Debugger").Add<DebuggerComponent>();
    return root;
}

} // namespace Vantor
