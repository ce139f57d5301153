/*
 * Gives the forms their shared feedback, fades, form checks, grid sizes, number texts and quality
 * colours, and keeps no state of its own. Toasts, loading indicators and flying icons are not
 * drawn here but sent as events, which the Now variants deliver before they return. Quality
 * colours come from one table through ColorsOf, with one column for text tags and two for label
 * gradients.
 */
#include "HotfixBusiness/UI/Base/UIHelper.h"

#include "Engine/Render/Camera.h"
#include "Engine/Text/Strings.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RecyclingView.h"
#include "HotfixBusiness/Battle/Role/RoleEntity.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/Event/OverlayEvents.h"
#include "HotfixBusiness/UI/Base/QualityFamily.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/Main/UIMainForm.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

struct QualityColors {
    const char* inTags;
    const char* top;
    const char* bottom;
};

// By quality; the first serves any unknown one.
constexpr QualityColors kQualityColors[] = {
    {"#818181", "#797979", "#797979"}, {"#c8c8c8", "#797979", "#797979"}, {"#90e588", "#1fa91c", "#1fa91c"},
    {"#75bdef", "#377dee", "#377dee"}, {"#b388be", "#ad45c7", "#ad45c7"}, {"#ffd200", "#edad01", "#edad01"},
    {"#ed8f3c", "#ef5a00", "#ef5a00"}, {"#f96854", "#fd361b", "#fd361b"}, {"#fa5781", "#ff85f8", "#c30085"},
    {"#f2b4ff", "#f86cfd", "#7041c7"}, {"#7afffa", "#0cd8f6", "#7041c7"},
};

const QualityColors& ColorsOf(int quality)
{
    // Qualities 1 to 10 pick their own row; 0, negatives and 11 upwards get row 0.
    return kQualityColors[quality > 0 && quality < std::ssize(kQualityColors) ? quality : 0];
}

struct Unit {
    double from;
    double size;
    const char* letter;
};

// Largest first, as ToUnitString takes the first match. Each threshold lies well above its unit:
// 250,000,000,000 gives 250.0B, but 50,000,000,000 is below 1e11 and gives 50000.0M.
constexpr Unit kUnits[] = {{1e11, 1e9, "B"}, {1e8, 1e6, "M"}, {1e6, 1e3, "K"}};

// The forms that may lie over a scene without covering it.
constexpr UIFormId kSeeThroughForms[] = {UIFormId::UIFlyForm, UIFormId::UIFight_BattleSuccessForm,
                                         UIFormId::UIFight_HUDUIForm, UIFormId::UIMainForm};

float LengthOfCells(const RecyclingGrid& grid, RectAxis axis, int count)
{
    // There is one gap fewer than cells: three cells of 100 with a spacing of 10 take 300 + 20 =
    // 320.
    return grid.CellSize()[axis] * count + grid.Spacing()[axis] * (count - 1);
}

} // namespace

void UIHelper::Toast(std::string_view content, bool isI18N)
{
    GameEntry::Event().Fire(UIToastEventArgs::Create(isI18N ? Localize(content) : std::string(content)));
}

void UIHelper::ShowELoading(bool showIcon, std::string content)
{
    GameEntry::Event().Fire(UIEasyLoadingChangeEventArgs::Create(true, showIcon, std::move(content)));
}

void UIHelper::HideELoading()
{
    GameEntry::Event().Fire(UIEasyLoadingChangeEventArgs::Create(false, false));
}

void UIHelper::ShowELoadingNow(bool showIcon)
{
    GameEntry::Event().FireNow(UIEasyLoadingChangeEventArgs::Create(true, showIcon));
}

void UIHelper::HideELoadingNow()
{
    GameEntry::Event().FireNow(UIEasyLoadingChangeEventArgs::Create(false, false));
}

void UIHelper::ShowPrompt(PromptArgs promptData)
{
    UIExtension::OpenUIForm(UIFormId::UICommon_PromptForm, std::move(promptData));
}

void UIHelper::FlyBattleIcon(int itemId, Ref<Camera> camera, Vec3 startPos, int count)
{
    GameEntry::Event().Fire(ItemFlyIconEventArgs::Create(itemId, camera, startPos, count));
}

void UIHelper::FlyBattleDamage(Ref<RoleEntity> target, EFlyTextType type, double val)
{
    if (target && target->BattleMgr() && target->BattleMgr()->IsEnter) {
        GameEntry::Event().Fire(BattleFlyTextEventArgs::Create(target, type, val));
    }
}

void UIHelper::DoFadeForm(UIFormId formId, float start, float endVal, float time)
{
    DoFadeForm(UIExtension::GetUIForm<UILocalForm>(formId), start, endVal, time);
}

void UIHelper::DoFadeForm(Ref<UILocalForm> form, float start, float endVal, float time)
{
    if (!form) {
        return;
    }
    const Ref<CanvasGroup> group = form->GetCanvasGroup();
    // A fade still running would go on writing the alpha against the new one, so it ends before
    // the start value is set.
    Tweens::Kill(group);
    group->SetAlpha(start);
    Tweens::Fade(group, endVal, Seconds(time));
}

bool UIHelper::OnlyBattle()
{
    const Ref<UIMainForm> main = UIMainForm::Find();
    // OnlyMainForm counts UIMainForm as see-through, so a page open within it has to be tested
    // apart. A missing main form is no obstacle.
    return UIExtension::HasUIForm(UIFormId::UIFightForm) && OnlyMainForm() && !(main && main->SubForm());
}

bool UIHelper::OnlyMainForm()
{
    const auto seeThrough =
        std::ranges::count_if(kSeeThroughForms, [](UIFormId id) { return UIExtension::HasUIForm(id); });
    // Exactly one form besides the see-through ones may be loaded. UIFightForm, UIMainForm and
    // UIFight_HUDUIForm give 3 - 2 = 1; a dialog on top gives 4 - 2 = 2 and so false. See-through
    // forms alone give 0, which is false too.
    return std::ssize(GameEntry::UI().GetAllLoadedUIForms()) - seeThrough == 1;
}

Vec2 UIHelper::World2UI(const Camera& inCamera, Vec3 worldPos, const RectNode& parent)
{
    // Two cameras take part: inCamera turns the world point into a screen point, and the UI camera
    // turns that into the parent's local space.
    return parent.ScreenToLocal(Vec2(inCamera.WorldToScreenPoint(worldPos)), ScreenCanvas::UICamera());
}

bool UIHelper::CalcGridListWidth(RecyclingGrid& grid, int itemCount)
{
    const Padding& margins = grid.GetPadding();
    grid.GetRect().SetWidth(margins.left + margins.right + LengthOfCells(grid, kHorizontal, itemCount));
    return true;
}

bool UIHelper::CalcGridListHeight(RecyclingGrid& grid, int itemCount)
{
    const Padding& margins = grid.GetPadding();
    grid.GetRect().SetHeight(margins.top + margins.bottom + LengthOfCells(grid, kVertical, itemCount));
    return true;
}

std::string UIHelper::ToUnitString(double value, bool needInt)
{
    for (const Unit& unit : kUnits) {
        if (value >= unit.from) {
            return ToText(value / unit.size, "F1") + unit.letter;
        }
    }
    if (needInt) {
        return ToText(ToInt<int>(value));
    }
    std::string text = ToText(value, "F2");
    // The decimal point stops this first erase, so zeros of the whole part stay: 100.00 loses its
    // decimals, then its point, and gives 100, while 12.50 gives 12.5.
    text.erase(text.find_last_not_of('0') + 1);
    text.erase(text.find_last_not_of('.') + 1);
    return text;
}

std::string UIHelper::GetColorByQuality(int quality)
{
    return ColorsOf(quality).inTags;
}

std::string UIHelper::FormatQualityColor(std::string_view content, int quality)
{
    return Format("<color={0}>{1}</color>", GetColorByQuality(quality), content);
}

void UIHelper::SetItemIcon(Ref<Image> image, int itemId)
{
    if (const auto item = GameEntry::Tables().TbItem().GetOrDefault(itemId)) {
        SetSpriteExtensions::SetSpriteByName(image, "UIGoods", item->Icon);
    }
}

std::string UITools::GetPercentageNum(double num)
{
    return Format("{0}%", num / 100);
}

Color UITools::HexToColor(std::string_view hex)
{
    constexpr size_t kRgbDigits = 6;
    constexpr size_t kRgbaDigits = 8;
    // Prefixes go before the digits are counted, so 0x90e588ff counts as eight and keeps its
    // alpha.
    const std::string digits = ReplaceAll(ReplaceAll(hex, "0x", ""), "#", "");
    const std::optional<Color> color =
        Color::Parse("#" + (digits.size() == kRgbaDigits ? digits : digits.substr(0, kRgbDigits)));
    if (!color || digits.size() < kRgbDigits) {
        throw FormatError(Format("\"{0}\" is no colour", hex));
    }
    return *color;
}

std::string UITools::GetEquipItemBg(int quality)
{
    const auto row = GameEntry::Tables().TbQuality().Get(quality, QualityFamily::kItem);
    // A missing row and a row with an empty Frame both fall back to the same sprite, so the name
    // is never empty.
    return row && !row->Frame.empty() ? row->Frame : "icon_pzk_std_1";
}

std::string UITools::GetEquipQualityImgName(int quality)
{
    constexpr int kLastBackdrop = 5;
    // Numbers 1 to 4 are kept and all others give 5, so 3 names diban (3), while 0 and 9 both name
    // diban (5).
    return Format("diban ({0})", quality >= 1 && quality < kLastBackdrop ? quality : kLastBackdrop);
}

std::string UITools::GetEquipBgImgNameByType(int type)
{
    // Types share the numbering of qualities, so a change to that mapping changes these names too.
    return GetEquipQualityImgName(type);
}

void UITextExtension::SetQualityColor(Ref<Label> label, int quality)
{
    // Qualities 0 to 7 have equal top and bottom colours and look flat; from 8 on the gradient
    // shows, for 8 from #ff85f8 down to #c30085.
    const QualityColors& colors = ColorsOf(quality);
    label->EditStyle().gradient =
        TextGradient::Vertical(UITools::HexToColor(colors.top), UITools::HexToColor(colors.bottom));
}

} // namespace Vantor
