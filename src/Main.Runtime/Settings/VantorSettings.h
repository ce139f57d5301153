#pragma once

#include "Engine/Core/Enum.h"
#include "Framework/Localization/Language.h"
#include "Framework/Resource/ResourceComponent.h"

#include <string>
#include <vector>

// The records of the settings files in content/data/Settings. Their JSON members have the names of these fields.

namespace Vantor {

class Fields;

VANTOR_ENUM(ServerTypeEnum, None, Intranet, Extranet, Formal);
VANTOR_ENUM(AppStageEnum, Debug = 1, Alpha, Beta, Rc, Release);
VANTOR_ENUM(NoticeTypeEnum, None, Test, Release);

// Where updates are downloaded from.
struct ResourcesArea {
    static constexpr const char* kDevelopmentServer = "http://127.0.0.1:18701";

    void Load(const Fields& fields);

    std::string ResAdminType = "Default";
    std::string ResAdminCode = "0";
    bool WhetherCopyResToCommitPath = false;
    bool CleanCommitPathRes = true;
    ServerTypeEnum ServerType = ServerTypeEnum::Intranet;
    std::string InnerResourceSourceUrl = kDevelopmentServer;
    std::string ExtraResourceSourceUrl = kDevelopmentServer;
    std::string FormalResourceSourceUrl = kDevelopmentServer;
};

// Versions, addresses and feature flags of one deployment.
struct FrameworkGlobalSettings {
    void Load(const Fields& fields);

    std::string ScriptAuthor = "Default";
    std::string ScriptVersion = "0.1";
    AppStageEnum AppStage = AppStageEnum::Debug;
    std::string DefaultFont = "MainFont";
    Vantor::ResourcesArea ResourcesArea;
    std::string ResourceVersionFileName = "ResourceVersion.txt";
    std::string WindowsAppUrl, MacOSAppUrl, IOSAppUrl, AndroidAppUrl;
    int CurAppVersion = 0;
    int ForceUpdateAppVersion = 0;
    ServerTypeEnum ServerType = ServerTypeEnum::None;
    std::string InnerServerUrl, ExtraServerUrl, FormalServerUrl;
    NoticeTypeEnum NoticeType = NoticeTypeEnum::None;
    std::string TestNoticeUrl, ReleaseNoticeUrl;
    bool IsGM = false;
    bool IsAutoLogin = false;
    bool ReadLocalConfigInEditor = true;
    std::string ConfigVersionFileName = "ConfigVersion.xml";
    std::string ConfigFolderName = "TableConfig";
    std::string AttributionDeveloperKey;
};

// Whether and how the game-logic modules come from the resource update.
struct HotUpdateSettings {
    void Load(const Fields& fields);

    bool Enable = false;
    bool UseMirror = true;
    std::vector<std::string> HotUpdateAssemblies;
    std::vector<std::string> AOTMetaAssemblies;
    std::string LogicMainDllName = "HotfixMain.dll";
    std::string AssemblyTextAssetExtension = ".bytes";
    std::string AssemblyTextAssetPath = "Vantor/AssetsHotfix/Assemblies";
    // The Ed25519 key, in hexadecimal, that a downloaded module must be signed for.
    std::string ModulePublicKey;
};

struct VantorSettings {
    void Load(const Fields& fields);

    bool UseVantorExample = false;
    Vantor::ResourceMode ResourceMode = Vantor::ResourceMode::Editor;
    // Unspecified for the device's language.
    Vantor::Language Language = Vantor::Language::Unspecified;
    Vantor::FrameworkGlobalSettings FrameworkGlobalSettings;
    Vantor::HotUpdateSettings HotUpdateSettings;
};

// Paths for authoring tools. The game reads none of them.
struct VantorPathSetting {
    void Load(const Fields& fields);

    std::string SublimePath;
    std::string NotepadPath;
    std::string AtlasFolder = "Assets/Vantor/Atlas/";
};

struct ServerIpAndPort {
    std::string Ip;
    int Port = 0;
};

} // namespace Vantor
