#pragma once

#include "HotfixBusiness/Battle/BattleEnums.h"
#include "HotfixBusiness/UI/Base/FormArguments.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixCommon/Constant/UIFormId.h"

namespace Vantor {

class Camera;
class Image;
class Label;
class RecyclingGrid;
class RoleEntity;
class UILocalForm;

// The small services that all forms use.
namespace UIHelper {

// ---- Feedback

// With `isI18N` the content is a key.
void Toast(std::string_view content, bool isI18N = false);
// The small loading indicator.
void ShowELoading(bool showIcon, std::string content = {});
void HideELoading();
// The same before returning, for an indicator that covers what may be ready within this frame: it is not shown after
// that has come, and goes as it comes.
void ShowELoadingNow(bool showIcon);
void HideELoadingNow();
// Ignored while a prompt is open.
void ShowPrompt(PromptArgs promptData);

// These ask the battle's HUD. A text for a role whose battle is not the entered one is dropped.
void FlyBattleIcon(int itemId, Ref<Camera> camera, Vec3 startPos, int count);
void FlyBattleDamage(Ref<RoleEntity> target, EFlyTextType type, double val);

// ---- Forms

// Fades a form, if it is there, from one alpha to another.
void DoFadeForm(UIFormId formId, float start, float endVal, float time);
void DoFadeForm(Ref<UILocalForm> form, float start, float endVal, float time);

// Nothing covers the scene's own form: no dialog, and for OnlyBattle no page of the main form either.
bool OnlyBattle();
bool OnlyMainForm();

// Where a point that a camera sees lies in the space of `parent`.
Vec2 World2UI(const Camera& inCamera, Vec3 worldPos, const RectNode& parent);

// Makes a grid as wide, or as high, as so many cells in a line. Always true.
bool CalcGridListWidth(RecyclingGrid& grid, int itemCount);
bool CalcGridListHeight(RecyclingGrid& grid, int itemCount);

// ---- Texts and pictures

// A number in few characters: "12.5", "999999", "1500.0K", "123.5M". `needInt` drops the decimals of a small one.
std::string ToUnitString(double value, bool needInt);

template <std::integral Number>
std::string ToUnitString(Number value)
{
    return ToUnitString(static_cast<double>(value), false);
}

// A quality's colour for text on a dark ground, as "#rrggbb", and the content in a tag of that colour.
std::string GetColorByQuality(int quality);
std::string FormatQualityColor(std::string_view content, int quality);

// An unknown item leaves the image as it is.
void SetItemIcon(Ref<Image> image, int itemId);

} // namespace UIHelper

namespace UITools {

// Ten-thousandths as a percentage: 1250 gives "12.5%".
std::string GetPercentageNum(double num);
// Takes "rrggbb" or "rrggbbaa", also after "#" or "0x". Throws a FormatError at anything else.
Color HexToColor(std::string_view hex);

// The names of sprites: a piece's frame, and its backdrop by quality or by type.
std::string GetEquipItemBg(int quality);
std::string GetEquipQualityImgName(int quality);
std::string GetEquipBgImgNameByType(int type);

} // namespace UITools

namespace UITextExtension {

// Paints a label in a quality's colours, which are made for a light ground. The label's own colour should be white.
void SetQualityColor(Ref<Label> label, int quality);

} // namespace UITextExtension
} // namespace Vantor
