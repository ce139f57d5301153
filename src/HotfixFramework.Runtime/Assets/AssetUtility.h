#pragma once

#include "Engine/Assets/Template.h"

#include <string>
#include <string_view>

// The full paths of assets by their short names: AssetUtility::Entity::GetShipEntityAsset("1001").
namespace Vantor::AssetUtility {

inline constexpr std::string_view kAssets = "Assets/";
inline constexpr std::string_view kHotfix = "Assets/Vantor/AssetsHotfix/";

// A path with a place for one name, called like a function. The name is inserted as it is.
struct PathPattern {
    std::string operator()(std::string_view name) const;

    std::string_view root;
    std::string_view pattern;
    std::string_view extension;
};

// Scenes are templates too.
constexpr PathPattern TemplateAt(std::string_view root, std::string_view pattern)
{
    return {root, pattern, kTemplateExtension};
}

constexpr PathPattern FileAt(std::string_view root, std::string_view pattern)
{
    return {root, pattern};
}

// The suffix of an effect's variant for the quality in the settings: "_l", "_m", "_h" or none.
std::string EffectQualityLevelName();
inline std::string CharacterSceneMatQualityLevelName()
{
    return {};
}

namespace Entity {
inline constexpr PathPattern GetEntityAsset = TemplateAt(kHotfix, "EntityPrefabs/{0}");
inline constexpr PathPattern GetShipEntityAsset = TemplateAt(kHotfix, "EntityPrefabs/Ship/{0}");
inline constexpr PathPattern GetBattleUIHeroEntityAsset = TemplateAt(kHotfix, "EntityPrefabs/HeroUI/{0}");
inline constexpr PathPattern GetPicHeroEntityAsset = TemplateAt(kHotfix, "EntityPrefabs/HeroView/{0}");
inline constexpr PathPattern GetBattleSceneHeroEntityAsset = TemplateAt(kHotfix, "EntityPrefabs/HeroScene/{0}");
inline constexpr PathPattern GetShipTurretEntityAsset = TemplateAt(kHotfix, "EntityPrefabs/Turret/{0}");
inline constexpr PathPattern GetMonsterEntityAsset = TemplateAt(kHotfix, "EntityPrefabs/Monster/{0}");
inline constexpr PathPattern GetMonsterUIEntityAsset = TemplateAt(kHotfix, "EntityPrefabs/MonsterUI/{0}");
inline constexpr PathPattern GetBulletEntityAsset = TemplateAt(kHotfix, "EntityPrefabs/Bullet/{0}");
inline constexpr PathPattern GetFocusEntityAsset = TemplateAt(kHotfix, "EntityPrefabs/Focus/{0}");
inline constexpr PathPattern GetBattleEffectEntityAsset = TemplateAt(kHotfix, "EntityPrefabs/Effect/{0}");
inline constexpr PathPattern GetPlayerEntityAsset = TemplateAt(kHotfix, "EntityPrefabs/Player/{0}");
inline constexpr PathPattern GetBagItemEntityAsset = TemplateAt(kHotfix, "EntityPrefabs/BagItem/{0}");
inline constexpr PathPattern GetHomeBuildEntityAsset = TemplateAt(kHotfix, "EntityPrefabs/Home/NPC/{0}");
} // namespace Entity

namespace Home {
inline constexpr PathPattern GetHomeTreePrefabPath = TemplateAt(kHotfix, "EntityPrefabs/Home/tree/{0}");
inline constexpr PathPattern GetHomeBuildPrefabPath = TemplateAt(kHotfix, "EntityPrefabs/Home/build/{0}");
inline constexpr PathPattern GetHomeMGCPrefabPath = TemplateAt(kHotfix, "EntityPrefabs/Home/build/{0}");
inline constexpr PathPattern GetHomePeasantPrefabPath = TemplateAt(kHotfix, "EntityPrefabs/Home/NPC/{0}");
inline constexpr PathPattern GetHomePlayerCorrelationPath = TemplateAt(kHotfix, "EntityPrefabs/Player/{0}");
inline constexpr PathPattern GetHomeEffectPath = TemplateAt(kHotfix, "EntityPrefabs/Effect/home/{0}");
} // namespace Home

namespace Character {
inline constexpr PathPattern GetCharacterPath = TemplateAt(kAssets, "Asset/Prefabs/CharacterPrefab/{0}");
inline constexpr PathPattern GetCharacterMatPath = FileAt(kAssets, "Asset/CharacterResources/{0}.mat");
} // namespace Character

namespace Effect {
// The variant of the chosen quality if there is one, else the plain effect.
std::string GetEffectPrefabPath(std::string_view effectName);
// The same; without a name, the common effect of a hit or of a critical one.
std::string GetBeHitEffectPrefabPath(std::string_view effectName, bool crit);
} // namespace Effect

namespace Weapon {
inline constexpr PathPattern GetWeaponAsset = TemplateAt(kAssets, "Asset/Prefabs/WeaponPrefab/{0}");
inline constexpr PathPattern GetBullletAsset = TemplateAt(kAssets, "Asset/Prefabs/EffectPrefab/{0}");
} // namespace Weapon

namespace Scene {
inline constexpr PathPattern GetSceneAsset = TemplateAt(kHotfix, "Scenes/{0}");
inline constexpr PathPattern GetTempSceneAsset = TemplateAt(kAssets, "Vantor/Fantasy-Environment/Scenes/{0}");
inline constexpr PathPattern GetSceneUnitAsset = TemplateAt(kAssets, "Asset/Prefabs/{0}");
} // namespace Scene

namespace Material {
inline constexpr PathPattern GetMaterial = FileAt(kHotfix, "Materials/{0}.mat");
inline constexpr PathPattern GetFontMaterial = FileAt(kHotfix, "Font/{0}.mat");
} // namespace Material

// A sound's name has its extension.
namespace Sound {
inline constexpr PathPattern GetMusicAsset = FileAt(kHotfix, "Sound/Music/{0}");
inline constexpr PathPattern GetUISoundAsset = FileAt(kHotfix, "Sound/UISound/{0}");
inline constexpr PathPattern GetCommonSoundAsset = FileAt(kHotfix, "Sound/CommonSound/{0}");
inline constexpr PathPattern GetBattleSoundAsset = FileAt(kHotfix, "Sound/BattleSound/{0}");
inline constexpr PathPattern GetHomeSoundAsset = FileAt(kHotfix, "Sound/HomeSound/{0}");
} // namespace Sound

namespace UI {
inline constexpr PathPattern GetUIComSubFormAsset = TemplateAt(kHotfix, "UI/UIForms/UISub/{0}");
inline constexpr PathPattern GetUICommonAsset = TemplateAt(kHotfix, "UI/UIForms/UICommon/{0}");
inline constexpr PathPattern GetUITemplatePreafabPath = TemplateAt(kHotfix, "UITemplate/{0}");
inline constexpr PathPattern GetUIViewPreafabPath = TemplateAt(kHotfix, "UI/UIPrefab/UITemplate/{0}");
inline constexpr PathPattern GetMaterialsAsset = FileAt(kHotfix, "Materials/{0}.mat");
inline constexpr PathPattern GetSpriteCollectionPath = FileAt(kHotfix, "UI/UIArt/AtlasCollection/{0}.asset");
inline constexpr PathPattern GetTexturePath = FileAt(kHotfix, "UI/UIArt/Texture/{0}.png");
inline constexpr PathPattern GetRenderTexturePath = FileAt(kHotfix, "UI/UIArt/Texture/{0}.target");
// In the folder named by what stands before the first "_", or else by the name without "Form".
std::string GetUIFormAsset(std::string_view assetName);
// The same, but empty for a name without "_".
std::string GetUISubFormAsset(std::string_view assetName);
std::string GetUIViewAsset(std::string_view holder, std::string_view assetName);
std::string GetUISubViewAsset(std::string_view holder, std::string_view assetName);
std::string GetUIComSubViewAsset(std::string_view holder, std::string_view assetName);
std::string GetGraphicsAsset(std::string_view holder, std::string_view assetName);
// "Common/btn_4", or the folder and the name apart.
std::string GetSpritePath(std::string_view spriteName);
std::string GetSpritePath(std::string_view folderName, std::string_view imageName);
// Of the current language.
std::string GetDictionaryAsset(std::string_view assetName, bool fromBytes);
} // namespace UI

} // namespace Vantor::AssetUtility
