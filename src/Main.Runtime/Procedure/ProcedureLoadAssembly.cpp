#include "Main.Runtime/Procedure/ProcedureLoadAssembly.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Log.h"
#include "Engine/Text/Format.h"
#include "Main.Runtime/GameEntryMain.h"
#include "Main.Runtime/Settings/VantorSettingsUtils.h"
#include "Main.Runtime/UI/LauncherUI.h"
#include "Main.Runtime/UI/UIInitRootForm.h"

#include <algorithm>

namespace Vantor {
namespace {

const HotUpdateSettings& Settings()
{
    return VantorSettingsUtils::HotUpdateSettings();
}

// Each after those that it depends on.
constexpr std::array kBuiltInModules = {"HotfixCommon.dll", "HotfixFramework.Runtime.dll", "HotfixMain.dll",
                                        "HotfixBusiness.dll"};

std::string AssetNameOf(std::string_view folder, const std::string& fileName)
{
    return VantorSettingsUtils::JoinPath(
        {"Assets", Settings().AssemblyTextAssetPath, folder, fileName + Settings().AssemblyTextAssetExtension});
}

void Fail(const std::string& cause)
{
    UIInitRootForm::Fail("The game logic cannot be loaded: " + cause);
}

} // namespace

VANTOR_CLASS_AS(ProcedureLoadAssembly, "Main.Runtime.Procedure.ProcedureLoadAssembly");

void ProcedureLoadAssembly::OnEnter(ProcedureFsm& procedureOwner)
{
    ProcedureBase::OnEnter(procedureOwner);
    m_LoadAssemblyComplete = m_LoadMetadataAssemblyComplete = m_HasEnter = false;
    m_HotfixAssemblys.clear();
    if (Settings().HotUpdateAssemblies.size() != kBuiltInModules.size()) {
        Fail("HotUpdateAssemblies must name four modules");
        return;
    }
    LoadAssemblies();
    LoadMetadataForAOTAssembly();
}

void ProcedureLoadAssembly::OnUpdate(ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds)
{
    if (!m_HasEnter && m_LoadAssemblyComplete && m_LoadMetadataAssemblyComplete) {
        AllAsmLoadComplete();
    }
}

void ProcedureLoadAssembly::OnLeave(ProcedureFsm& procedureOwner, bool isShutdown)
{
    GameEntryMain::UI()->CloseAllLoadingUIForms();
    LauncherUI::CloseUIWithUIGroup(*GameEntryMain::UI(), "Default");
}

Task<> ProcedureLoadAssembly::LoadAssemblies()
{
    try {
        if (Settings().Enable && !GameEntryMain::Base()->EditorResourceMode()) {
            co_await LoadUpdatedModules();
        } else {
            GatherPresentModules();
        }
        m_LoadAssemblyComplete = true;
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void ProcedureLoadAssembly::GatherPresentModules()
{
    const std::vector<std::string>& wanted = Settings().HotUpdateAssemblies;
    for (const std::shared_ptr<CodeModule>& module : CodeModule::Present()) {
        if (std::ranges::count(wanted, module->Name() + ".dll") > 0) {
            module->Classes(); // loads it now, so that a broken one ends the start here
            Add(module);
        }
    }
    if (m_HotfixAssemblys.size() != wanted.size()) {
        throw MissingKeyError("a module is missing from the program's folder");
    }
}

Task<> ProcedureLoadAssembly::LoadUpdatedModules()
{
    using File = Task<std::shared_ptr<const TextAsset>>;
    std::map<std::string, std::pair<File, File>> files;
    std::vector<File> loads;
    for (const std::string& name : Settings().HotUpdateAssemblies) {
        const std::string assetName = AssetNameOf(VantorSettingsUtils::HotfixNode, name);
        const File code = loads.emplace_back(LoadFile(assetName, name));
        const File signature =
            loads.emplace_back(LoadFile(assetName + std::string(CodeModule::kSignatureExtension), name));
        files[name] = {code, signature};
    }
    co_await WhenAll(loads);

    for (const std::string name : kBuiltInModules) {
        if (!files.contains(name)) {
            throw MissingKeyError("HotUpdateAssemblies lacks " + name);
        }
        const auto& [code, signature] = files[name];
        Add(CodeModule::FromBytes(name, code.Result()->bytes, signature.Result()->bytes, Settings().ModulePublicKey));
    }
}

// The files are read and nothing more; one that is missing is no reason to stop, whichever answers last.
Task<> ProcedureLoadAssembly::LoadMetadataForAOTAssembly()
{
    std::vector<Task<std::shared_ptr<const TextAsset>>> loads;
    if (Settings().Enable) {
        for (const std::string& name : Settings().AOTMetaAssemblies) {
            loads.push_back(LoadFile(AssetNameOf(VantorSettingsUtils::AotNode, name), name));
        }
    }
    for (const auto& load : loads) {
        try {
            co_await load;
        } catch (const Error& error) {
            Log::Warning("{}", error.what());
        }
    }
    m_LoadMetadataAssemblyComplete = true;
}

Task<std::shared_ptr<const TextAsset>> ProcedureLoadAssembly::LoadFile(std::string assetName, std::string fileName)
{
    const TaskSource<std::shared_ptr<const TextAsset>> file;
    GameEntryMain::Resource()->LoadAsset<TextAsset>(
        this, std::move(assetName),
        {.success = [file](const auto& name, auto asset, float, const UserData&) { file.SetResult(std::move(asset)); },
         .failure =
             [file, fileName](const auto& name, LoadResourceStatus status, const auto& message, const UserData&) {
                 file.SetError(Error(Format(
                     "LoadAssetFailure, assetName: [ {0} ], status: [ {1} ], errorMessage: [ {2} ], userData: [ {3} ]",
                     name, status, message, fileName)));
             }});
    return file.GetTask();
}

void ProcedureLoadAssembly::Add(std::shared_ptr<CodeModule> module)
{
    if (module->Name() + ".dll" == Settings().LogicMainDllName) {
        m_MainLogicAssembly = module;
    }
    m_HotfixAssemblys.push_back(std::move(module));
}

void ProcedureLoadAssembly::AllAsmLoadComplete()
{
    m_HasEnter = true;
    const StaticOperation entrance =
        m_MainLogicAssembly ? m_MainLogicAssembly->FindOperation("AppMain", "Entrance") : nullptr;
    if (!entrance) {
        Fail(Settings().LogicMainDllName + " has no AppMain.Entrance");
        return;
    }
    try {
        entrance({m_HotfixAssemblys});
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

} // namespace Vantor
