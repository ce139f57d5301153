#pragma once

#include "Framework/Entity/EntityComponent.h"
#include "Framework/Event/EventComponent.h"
#include "Framework/Fsm/FsmComponent.h"
#include "Framework/Localization/LocalizationComponent.h"
#include "Framework/Setting/SettingComponent.h"
#include "Framework/UI/UIComponent.h"
#include "HotfixFramework.Runtime/Timer/TimerComponent.h"

namespace Vantor {

class BaseComponent;
class CameraComponent;
class CodeModule;
class ConfigComponent;
class DataNodeComponent;
class DebuggerComponent;
class DownloadComponent;
class FileSystemComponent;
class MainThreadDispatcherComponent;
class MaterialAssestComponent;
class MessengerComponent;
class NetConnectorComponent;
class NetworkComponent;
class ObjectPoolComponent;
class ProcedureComponent;
class ResourceComponent;
class SceneComponent;
class SoundComponent;
class SpriteCollectionComponent;
class TextureSetComponent;
class WebRequestComponent;

namespace cfg {
class Tables;
}

// Where the game side starts, and how its code reaches the components. An accessor looks its component up once. It
// throws while there is none (Components::Find asks without throwing) and looks again at its next call.
namespace GameEntry {

// Places the custom components, replaces the launcher's procedures by those of all modules, enters the first, and
// adds the UI groups. A failure ends in the launcher's dialog. Only the first call does anything.
void Entrance(std::vector<std::shared_ptr<CodeModule>> hotfixAssemblys);

// ---- The framework's components

BaseComponent& Base();
DataNodeComponent& DataNode();
DebuggerComponent& Debugger();
DownloadComponent& Download();
EntityComponent& Entity();
EventComponent& Event();
FileSystemComponent& FileSystem();
FsmComponent& Fsm();
LocalizationComponent& Localization();
NetworkComponent& Network();
ObjectPoolComponent& ObjectPool();
ProcedureComponent& Procedure();
ResourceComponent& Resource();
SceneComponent& Scene();
SettingComponent& Setting();
SoundComponent& Sound();
UIComponent& UI();
WebRequestComponent& WebRequest();

// ---- The custom components, from Entrance on

CameraComponent& Camera();
ConfigComponent& Config();
MainThreadDispatcherComponent& MainThreadDispatcher();
MaterialAssestComponent& MaterialAsset();
MessengerComponent& Messenger();
NetConnectorComponent& NetConnector();
SpriteCollectionComponent& SpriteCollection();
TextureSetComponent& TextureSet();
TimerComponent& Timer();

// Short for *Config().Tables(). Throws before the tables are loaded.
const cfg::Tables& Tables();

} // namespace GameEntry
} // namespace Vantor
