/*
 * Builds full asset paths from short names and settings. The path patterns put a name between a
 * root folder and an extension, and the UI functions first work out the folder a form belongs to.
 * Effects also depend on the quality setting and on what the resource component reports as
 * present. Apart from that effect lookup, a path is returned without checking that its asset
 * exists.
 */
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"

#include "Engine/Text/Strings.h"
#include "Framework/Resource/ResourceComponent.h"
#include "HotfixCommon/Constant/Constant.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "Main.Runtime/Utility/Logger.h"

namespace Vantor {

namespace AssetUtility {
namespace {

constexpr PathPattern kEffect = TemplateAt(kAssets, "Asset/Prefabs/EffectPrefab/{0}");
constexpr PathPattern kForm = TemplateAt(kHotfix, "UI/UIForms/{0}");
constexpr PathPattern kGraphics = TemplateAt(kHotfix, "UI/UIGraphics/{0}");
constexpr PathPattern kSprite = FileAt(kHotfix, "UI/UIArt/UISprites/{0}.png");

std::string Join(std::string_view folder, std::string_view name)
{
    return Format("{0}/{1}", folder, name);
}

} // namespace

std::string PathPattern::operator()(std::string_view name) const
{
    // Only the pattern goes through Format; root and extension are added as they stand.
    // kSprite("Common/btn_4") gives
    // "Assets/Vantor/AssetsHotfix/UI/UIArt/UISprites/Common/btn_4.png".
    return std::string(root).append(Format(pattern, name)).append(extension);
}

std::string EffectQualityLevelName()
{
    enum Level { Low = 1, Medium, High };
    const int level = GameEntry::Setting().GetInt(Constant::Setting::EffectQualityLevel, Medium);
    // A stored level outside 1 to 3 gives no suffix, so the variant path in GetEffectPrefabPath
    // equals the plain one.
    return level == Low ? "_l" : level == Medium ? "_m" : level == High ? "_h" : "";
}

std::string Effect::GetEffectPrefabPath(std::string_view effectName)
{
    const std::string variant = kEffect(std::string(effectName) + EffectQualityLevelName());
    // The plain path is the last resort and is not looked up itself.
    return GameEntry::Resource().HasAsset(variant) ? variant : kEffect(effectName);
}

std::string Effect::GetBeHitEffectPrefabPath(std::string_view effectName, bool crit)
{
    const std::string_view common = crit ? "CommonEffect/Effect_Common_Crit" : "CommonEffect/Effect_Common_Hit";
    // The common effects have quality variants too: a critical hit at level 3 first tries
    // "CommonEffect/Effect_Common_Crit_h".
    return GetEffectPrefabPath(effectName.empty() ? common : effectName);
}

std::string UI::GetUIFormAsset(std::string_view assetName)
{
    // "UIHeroForm" lies in the folder "UIHero". ReplaceAll takes out each "Form" in the name, not
    // just the last.
    return Contains(assetName, "_") ? GetUISubFormAsset(assetName)
                                    : GetUIViewAsset(ReplaceAll(assetName, "Form", ""), assetName);
}

std::string UI::GetUISubFormAsset(std::string_view assetName)
{
    // Without this check find would return npos, and substr would take the whole name as the
    // folder.
    if (!Contains(assetName, "_")) {
        Logger::Error("UISubForm prefab wrong name.It should be [UIxxx_xxxSubForm]");
        return {};
    }
    // The folder is cut off but the name stays whole: "UIBag_ItemSubForm" becomes
    // "UIBag/UIBag_ItemSubForm".
    return GetUIViewAsset(assetName.substr(0, assetName.find('_')), assetName);
}

std::string UI::GetUIViewAsset(std::string_view holder, std::string_view assetName)
{
    return kForm(Join(holder, assetName));
}

std::string UI::GetUISubViewAsset(std::string_view holder, std::string_view assetName)
{
    return GetUIViewAsset(holder, assetName);
}

std::string UI::GetUIComSubViewAsset(std::string_view holder, std::string_view assetName)
{
    // Unlike GetUISubViewAsset, this ends up under "UI/UIForms/UISub/", with the holder as a
    // folder inside it.
    return GetUIComSubFormAsset(Join(holder, assetName));
}

std::string UI::GetGraphicsAsset(std::string_view holder, std::string_view assetName)
{
    return kGraphics(Join(holder, assetName));
}

std::string UI::GetSpritePath(std::string_view spriteName)
{
    return kSprite(spriteName);
}

std::string UI::GetSpritePath(std::string_view folderName, std::string_view imageName)
{
    return kSprite(Join(folderName, imageName));
}

std::string UI::GetDictionaryAsset(std::string_view assetName, bool fromBytes)
{
    return Format("{0}Localization/{1}/Dictionaries/{2}.{3}", kHotfix, GameEntry::Localization().GetLanguage(),
                  assetName, fromBytes ? "bytes" : "json");
}

} // namespace AssetUtility
} // namespace Vantor
