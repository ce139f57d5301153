/*
 * Starts the game proper: it puts in the debugger windows, the Customs node, the game's procedures
 * and the UI form helper with its groups. Entrance runs the steps once and in a fixed order; when
 * the Customs node is already there, the procedures and the form helper are left alone. A standard
 * exception from a step ends the sequence, and its text goes to UIInitRootForm::Fail.
 */
#include "HotfixFramework.Runtime/Start/GameStart.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Scene.h"
#include "Framework/Base/FrameworkRoot.h"
#include "Framework/Resource/ResourceComponent.h"
#include "HotfixCommon/Constant/Constant.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Debugger/DebugWindows.h"
#include "HotfixFramework.Runtime/Debugger/DebuggerExtension.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "HotfixFramework.Runtime/Utility/TypeUtils.h"
#include "Main.Runtime/Procedure/ProcedureBase.h"
#include "Main.Runtime/UI/LauncherUI.h"
#include "Main.Runtime/UI/UIInitRootForm.h"

#include <utility>

namespace Vantor {
namespace {

constexpr char kCustomsName[] = "Customs";
// Compared with the class names found in the modules, so a rename of the class must be made here
// too.
constexpr char kEntranceProcedureTypeName[] = "HotfixBusiness.Procedure.ProcedurePreload";
constexpr char kUIFormHelperTypeName[] = "Main.Runtime.VantorUIFormHelper";

struct StartState final : Object {
    bool hasEnter = false;
    std::vector<std::shared_ptr<CodeModule>> hotfixAssemblys;
};

} // namespace

void GameEntry::Entrance(std::vector<std::shared_ptr<CodeModule>> hotfixAssemblys)
{
    StartState& state = App().Service<StartState>();
    // The flag is set before the work, so a second call returns at once, even after a failed first
    // one.
    if (std::exchange(state.hasEnter, true)) {
        return;
    }
    // Shared ownership in the state keeps the modules alive after this call, while procedures
    // created from them are still in use.
    state.hotfixAssemblys = std::move(hotfixAssemblys);
    try {
        GameStart::InitCustomDebuggers();
        if (GameStart::LoadCustomComponent()) {
            GameStart::ResetProcedure(state.hotfixAssemblys);
            GameStart::ResetUIFormHelper();
        }
    } catch (const std::exception& error) {
        UIInitRootForm::Fail(error.what());
    }
}

void GameStart::InitCustomDebuggers()
{
    DebuggerExtension::SetGMNetWindowHelper(GameEntry::Debugger(), std::make_shared<GMNetWindow>());
    DebuggerExtension::SetCustomSettingWindowHelper(GameEntry::Debugger(), std::make_shared<CustomSettingsWindow>());
}

bool GameStart::LoadCustomComponent()
{
    const Ref<Node> root = App().GetScene().Find(kFrameworkRootName);
    if (root->Find(kCustomsName)) {
        return false;
    }
    const std::string path = AssetUtility::TemplateAt(AssetUtility::kHotfix, "Root/{0}")(kCustomsName);
    Node& customs = Instantiate(*Assets::Load<Template>(path), root);
    customs.SetName(kCustomsName);
    customs.SetPosition(Vec3(0));
    return true;
}

void GameStart::ResetProcedure(const std::vector<std::shared_ptr<CodeModule>>& hotfixAssemblys)
{
    ProcedureComponent& manager = GameEntry::Procedure();
    manager.DestroyProcedures();

    std::vector<std::unique_ptr<ProcedureState>> procedures;
    const std::type_info* entrance = nullptr;
    for (const std::string& name : TypeUtils::GetRuntimeTypeNames<ProcedureBase>(hotfixAssemblys)) {
        const ClassInfo& info = ClassRegistry::Get(name);
        procedures.push_back(info.Create<ProcedureBase>());
        if (name == kEntranceProcedureTypeName) {
            entrance = info.type;
        }
    }
    // By now the old procedures are gone, so there is nothing to fall back on.
    if (!entrance) {
        throw MissingKeyError(Format("No module holds the procedure {0}", kEntranceProcedureTypeName));
    }
    // The manager must hold the procedures before one can be started by its type.
    manager.Initialize(std::move(procedures));
    manager.StartProcedure(*entrance);
}

void GameStart::ResetUIFormHelper()
{
    UIComponent& ui = GameEntry::UI();
    // Made before the node, so that a failure here adds no empty node to the scene.
    std::unique_ptr<UIFormHelper> helper = ClassRegistry::Get(kUIFormHelperTypeName).Create<UIFormHelper>();
    Node& node = Node::Create("UI Form Helper Custom", ui.GetNode().Find(UIComponent::kFormHelperName)->Parent());
    node.SetAsFirstSibling();
    // The node owns the helper; the UI component is only given a reference to it.
    ui.SetUIFormHelper(static_cast<UIFormHelper&>(node.Add(std::move(helper))));

    for (const auto& [name, depth] : Constant::UI::UIGroups) {
        LauncherUI::AddUIGroup(ui, name, depth, false);
    }
}

} // namespace Vantor
