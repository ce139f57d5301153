#include "Main.Runtime/Launcher.h"

#include "Engine/Assets/Template.h"
#include "Engine/Platform/Device.h"
#include "Engine/Storage/Files.h"
#include "Framework/Base/FrameworkRoot.h"
#include "Main.Runtime/GameEntryMain.h"
#include "Main.Runtime/Procedure/ProcedureCheckVersion.h"
#include "Main.Runtime/Procedure/ProcedureLoadAssembly.h"
#include "Main.Runtime/Procedure/ProcedureUpdateResources.h"
#include "Main.Runtime/Procedure/StartProcedures.h"
#include "Main.Runtime/Settings/VantorSettingsUtils.h"

namespace Vantor {
namespace {

void ApplySettingsFile(const std::filesystem::path& file)
{
    try {
        VantorSettingsUtils::Override(Files::Read(file));
    } catch (const FormatError& error) {
        throw FormatError(file.string() + ": " + error.what());
    }
}

template <typename First, typename... Others>
void StartProcedures()
{
    std::vector<std::unique_ptr<ProcedureState>> procedures;
    (procedures.push_back(std::make_unique<First>()), ..., procedures.push_back(std::make_unique<Others>()));
    GameEntryMain::Procedure()->Initialize(std::move(procedures));
    GameEntryMain::Procedure()->StartProcedure<First>();
}

} // namespace

void Launch(const LaunchOptions& options)
{
    const VantorSettings& settings = VantorSettingsUtils::VantorGlobalSettings();
    if (!options.settingsFile.empty()) {
        ApplySettingsFile(options.settingsFile);
    }
    Device().UseDataFolder(options.dataFolder);
    if (settings.Language != Language::Unspecified) {
        Device().language = EnumName(settings.Language);
    }

    Node& root = CreateFrameworkRoot();
    root.Add<GameEntryMain>();
    // From the package, whatever has been downloaded: this view is what reports a bad download.
    Instantiate(*Assets::Load<Template>("Launcher/UIInitRootForm" + std::string(kTemplateExtension)),
                GameEntryMain::UI()->InstanceRoot());
    GameEntryMain::Resource()->SetMode(settings.ResourceMode);

    StartProcedures<ProcedureLauncher, ProcedureSplash, ProcedureInitResources, ProcedureCheckVersion,
                    ProcedureUpdateResources, ProcedureLoadAssembly>();
}

} // namespace Vantor
