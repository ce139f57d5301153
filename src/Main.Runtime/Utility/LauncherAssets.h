/*
 * Builds asset paths by putting a bare name between a fixed folder and a file ending; nothing here
 * checks that the asset exists.
 */
#pragma once

#include "Engine/Assets/Template.h"
#include "Engine/Text/Strings.h"

#include <string>

// The asset paths of the launcher's views and pictures. The game's own catalogue is AssetUtility.
namespace Vantor::LauncherAssets::UI {

// The folder is named like the form but without "Form": "UIDialogForm" lies in "UIDialog". Each
// "Form" in the name is taken out, not just the one at its end.
inline std::string GetUIFormAsset(const std::string& assetName)
{
    return "Assets/Vantor/AssetsHotfix/UI/UIForms/" + ReplaceAll(assetName, "Form", "") + "/" + assetName +
           std::string(kTemplateExtension);
}

inline std::string GetSpritePath(const std::string& spriteName)
{
    return "Assets/UITemp/" + spriteName + ".png";
}

inline std::string GetSpriteCollectionPath(const std::string& collectionName)
{
    return "Assets/Vantor/Asset/UI/UIArt/AtlasCollection/" + collectionName + ".asset";
}

inline std::string GetTexturePath(const std::string& textureName)
{
    return "Assets/Vantor/Asset/UI/UIArt/Texture/" + textureName + ".png";
}

inline std::string GetRenderTexturePath(const std::string& textureName)
{
    return "Assets/Vantor/Asset/UI/UIArt/Texture/" + textureName + ".target";
}

} // namespace Vantor::LauncherAssets::UI
