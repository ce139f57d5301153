/*
 * Fills the settings records from stored fields, one Read for each member. The records nest:
 * VantorSettings holds the framework and hot update settings, and the framework settings hold a
 * resources area, each with its own Load. The keys are texts written out here, so they must match
 * the stored data, and renaming a member alone does not change its key. Loading only copies values
 * and chooses nothing between them.
 */
#include "Main.Runtime/Settings/VantorSettings.h"

#include "Engine/Core/Fields.h"

namespace Vantor {

void ResourcesArea::Load(const Fields& fields)
{
    fields.Read("ResAdminType", ResAdminType);
    fields.Read("ResAdminCode", ResAdminCode);
    fields.Read("WhetherCopyResToCommitPath", WhetherCopyResToCommitPath);
    fields.Read("CleanCommitPathRes", CleanCommitPathRes);
    // This server type belongs to the resources area and is stored apart from the one in
    // FrameworkGlobalSettings, so changing one leaves the other as it was.
    fields.Read("ServerType", ServerType);
    // All three source addresses are loaded whatever the server type is.
    fields.Read("InnerResourceSourceUrl", InnerResourceSourceUrl);
    fields.Read("ExtraResourceSourceUrl", ExtraResourceSourceUrl);
    fields.Read("FormalResourceSourceUrl", FormalResourceSourceUrl);
}

void FrameworkGlobalSettings::Load(const Fields& fields)
{
    fields.Read("ScriptAuthor", ScriptAuthor);
    fields.Read("ScriptVersion", ScriptVersion);
    fields.Read("AppStage", AppStage);
    fields.Read("DefaultFont", DefaultFont);
    // A nested record: its keys live one level deeper, which is why ServerType can appear both
    // there and below.
    fields.Read("ResourcesArea", ResourcesArea);
    fields.Read("ResourceVersionFileName", ResourceVersionFileName);
    fields.Read("WindowsAppUrl", WindowsAppUrl);
    fields.Read("MacOSAppUrl", MacOSAppUrl);
    fields.Read("IOSAppUrl", IOSAppUrl);
    fields.Read("AndroidAppUrl", AndroidAppUrl);
    fields.Read("CurAppVersion", CurAppVersion);
    // The version file has a member of the same name, which VersionInfo reads separately. This one
    // comes from the settings.
    fields.Read("ForceUpdateAppVersion", ForceUpdateAppVersion);
    fields.Read("ServerType", ServerType);
    fields.Read("InnerServerUrl", InnerServerUrl);
    fields.Read("ExtraServerUrl", ExtraServerUrl);
    fields.Read("FormalServerUrl", FormalServerUrl);
    fields.Read("NoticeType", NoticeType);
    fields.Read("TestNoticeUrl", TestNoticeUrl);
    fields.Read("ReleaseNoticeUrl", ReleaseNoticeUrl);
    fields.Read("IsGM", IsGM);
    fields.Read("IsAutoLogin", IsAutoLogin);
    fields.Read("ReadLocalConfigInEditor", ReadLocalConfigInEditor);
    fields.Read("ConfigVersionFileName", ConfigVersionFileName);
    fields.Read("ConfigFolderName", ConfigFolderName);
    // AttributionSdkMgr passes this to its service at the start, so the settings have to be loaded
    // by then.
    fields.Read("AttributionDeveloperKey", AttributionDeveloperKey);
}

void HotUpdateSettings::Load(const Fields& fields)
{
    fields.Read("Enable", Enable);
    fields.Read("UseMirror", UseMirror);
    // The two assembly lists are kept apart under their own keys, with the name of the main one
    // stored separately below.
    fields.Read("HotUpdateAssemblies", HotUpdateAssemblies);
    fields.Read("AOTMetaAssemblies", AOTMetaAssemblies);
    fields.Read("LogicMainDllName", LogicMainDllName);
    fields.Read("AssemblyTextAssetExtension", AssemblyTextAssetExtension);
    fields.Read("AssemblyTextAssetPath", AssemblyTextAssetPath);
    fields.Read("ModulePublicKey", ModulePublicKey);
}

void VantorSettings::Load(const Fields& fields)
{
    fields.Read("UseVantorExample", UseVantorExample);
    // The resource mode and the language sit at the top level, beside the two nested groups.
    fields.Read("ResourceMode", ResourceMode);
    fields.Read("Language", Language);
    fields.Read("FrameworkGlobalSettings", FrameworkGlobalSettings);
    fields.Read("HotUpdateSettings", HotUpdateSettings);
}

// Stands on its own: VantorSettings does not read it as a member, so it has to be loaded
// separately.
void VantorPathSetting::Load(const Fields& fields)
{
    fields.Read("SublimePath", SublimePath);
    fields.Read("NotepadPath", NotepadPath);
    fields.Read("AtlasFolder", AtlasFolder);
}

} // namespace Vantor
