/*
 * Turns a node's name into the components that a view binds. The constructor fills a table from
 * name prefixes to class names; IsValidBind cuts the name at its underscores, looks up each part
 * but the last, and uses the last part to name the fields.
 */
#include "Main.Runtime/Binding/AutoBindRule.h"

#include "Engine/Core/Log.h"
#include "Engine/Text/Strings.h"

namespace Vantor {

// A prefix is matched whole and by case, so "Txt" gives PlainLabel but "TxtM" gives Label. Several
// prefixes may lead to one class, as "OldAnim" and "NewAnim" do.
DefaultAutoBindRuleHelper::DefaultAutoBindRuleHelper()
    : m_PrefixesDict{{"Trans", "Node"},
                     {"OldAnim", "Animator"},
                     {"NewAnim", "Animator"},
                     {"Rect", "RectNode"},
                     {"Canvas", "Canvas"},
                     {"Group", "CanvasGroup"},
                     {"VGroup", "VerticalLayoutGroup"},
                     {"HGroup", "HorizontalLayoutGroup"},
                     {"GGroup", "GridLayoutGroup"},
                     {"TGroup", "ToggleGroup"},
                     {"Btn", "UIButtonSuper"},
                     {"Img", "Image"},
                     {"RImg", "RawImage"},
                     {"Pro", "UIProgressTest"},
                     {"Txt", "PlainLabel"},
                     {"TxtM", "Label"},
                     {"Input", "InputField"},
                     {"Slider", "Slider"},
                     {"Mask", "Mask"},
                     {"Mask2D", "RectMask"},
                     {"Tog", "Toggle"},
                     {"Sbar", "Scrollbar"},
                     {"SRect", "ScrollView"},
                     {"Drop", "Dropdown"},
                     {"USpriteAni", "UISpriteAnimation"},
                     {"Skele", "SkeletonGraphic"},
                     {"VGridScroll", "RecyclingGrid"},
                     {"HGridScroll", "RecyclingGrid"},
                     {"VListScroll", "RecyclingList"},
                     {"HListScroll", "RecyclingList"},
                     {"Equip", "EquipItem"},
                     {"Skill", "UISkillItem"},
                     {"JoyStick", "Joystick"},
                     {"UITreasure", "UITreasure"}}
{}

// Both lists grow together, so equal positions belong to one binding: "Rect_Txt_Title" adds
// Rect_Title with RectNode, then Txt_Title with PlainLabel.
bool DefaultAutoBindRuleHelper::IsValidBind(const Node& target, std::vector<std::string>& filedNames,
                                            std::vector<std::string>& componentTypeNames) const
{
    std::vector<std::string> prefixes = Split(target.Name(), '_');
    // A copy, because pop_back destroys the element.
    const std::string last = prefixes.back();
    prefixes.pop_back();
    for (const std::string& prefix : prefixes) {
        const auto kind = m_PrefixesDict.find(prefix);
        if (kind == m_PrefixesDict.end()) {
            Log::Error("{}的命名中{}不存在对应的组件类型，绑定失败", target.Name(), prefix);
            // Entries of earlier prefixes stay in the lists: "Btn_Foo_Close" has added Btn_Close
            // by the time "Foo" fails.
            return false;
        }
        filedNames.push_back(prefix + "_" + last);
        componentTypeNames.push_back(kind->second);
    }
    // A name without an underscore, such as "Close", has no prefix and gives false without an
    // error in the log.
    return !prefixes.empty();
}

} // namespace Vantor
