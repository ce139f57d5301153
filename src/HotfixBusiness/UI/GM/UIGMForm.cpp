/*
 * Turns what a developer types or taps into GM requests through ItemModule. The command line, the
 * two item fields and the two shortcut buttons are separate ways in, and whatever adds items ends
 * in AddThing, while other commands go out straight from RunCommand. The hit point toggle stays
 * local: it writes a static flag of UIHPBar and fires an event.
 */
#include "HotfixBusiness/UI/GM/UIGMForm.h"

#include "Engine/Text/Strings.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Fight/UIFight_HUDUIForm.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

constexpr int kEmberCrates = 20002;
constexpr int kPlenty = 99'999'999;

// The console's messages are for developers, and not translated.
constexpr char kMalformed[] = "格式错误！";
constexpr char kUnknownItem[] = "物品id错误！";
constexpr char kHelpTitle[] = "GM说明";
constexpr char kHelp[] = "增加删除物品：1,物品id,数量\n"
                         "完成主线任务：2, 任务id(0完成当前主线任务)\n"
                         "通关指定主线关卡：3, 关卡id\n"
                         "通关指定副本关卡：4, 关卡id\n"
                         "获得伙伴：5,伙伴id(0所有伙伴)\n"
                         "跨天数：6\n";

std::optional<int> ParseNumber(std::string_view text)
{
    // Trimming lets a command be typed with spaces after its commas: "2, 15" splits into "2" and "
    // 15", and both parse.
    return TryParse<int>(Trim(text));
}

} // namespace

VANTOR_CLASS(UIGMForm);

void UIGMForm::OnInit(const UserData& userData)
{
    UILocalForm::OnInit(userData);
    // Added here and not in OnOpen, which would add the same listeners again at each opening.
    m_Btn_Close->onClick.Add(this, &UIGMForm::Close);
    m_Btn_Command->onClick.Add(this, &UIGMForm::RunCommand);
    m_Btn_Help->onClick.Add(this, &UIGMForm::ShowHelp);
    m_Btn_AddItem->onClick.Add(this, &UIGMForm::AddEnteredItem);
    m_Btn_Coin->onClick.Add(this, [] { AddThing(ItemIds::kCoin, kPlenty); });
    m_Btn_Hzp->onClick.Add(this, [] { AddThing(kEmberCrates, kPlenty); });
    m_Tog_ShowHp->onValueChanged.Add(this, &UIGMForm::OnShowHp);
}

void UIGMForm::OnOpen(const UserData& userData)
{
    UILocalForm::OnOpen(userData);
    // The flag is static and outlives the form, so the toggle is set from it at each opening.
    m_Tog_ShowHp->SetOn(UIHPBar::ShowDebugHp);
}

void UIGMForm::RunCommand()
{
    const std::vector<std::string> pieces = Split(m_Input_Command->Text(), ',');
    // A piece that is absent and one that is no number both give nullopt, so no caller has to
    // check the index.
    const auto number = [&](size_t index) { return index < pieces.size() ? ParseNumber(pieces[index]) : std::nullopt; };
    // The 0 only gives the cast a value; the test below turns down a line without a leading
    // number.
    const auto command = static_cast<GMCommandType>(number(0).value_or(0));
    if (!number(0) || (command == GMCommandType::AddThing && pieces.size() != 3)) {
        UIHelper::Toast(kMalformed);
    } else if (command != GMCommandType::AddThing) {
        // Arguments left out are sent as 0, so "2" and "2,0" make the same request.
        GetModule<ItemModule>().GMCommandReqAdd(command, number(1).value_or(0), number(2).value_or(0));
        if (command == GMCommandType::PassDay) {
            GameEntry::Event().Fire(ReallyDayPassEventArgs::Create());
        }
    } else if (number(1) && number(2)) {
        AddThing(*number(1), *number(2));
    }
}

void UIGMForm::AddEnteredItem()
{
    const std::optional<int> itemId = ParseNumber(m_Input_ItemId->Text());
    const std::optional<int> count = ParseNumber(m_Input_ItemCount->Text());
    if (itemId && count) {
        AddThing(*itemId, *count);
    } else {
        UIHelper::Toast(kMalformed);
    }
}

void UIGMForm::AddThing(int itemId, int count)
{
    if (!GameEntry::Tables().TbItem().GetOrDefault(itemId)) {
        UIHelper::Toast(kUnknownItem);
    }
    // A count of 0 sends nothing; a negative one is passed on as it is.
    if (count != 0) {
        GetModule<ItemModule>().GMCommandReqAdd(GMCommandType::AddThing, itemId, count);
    }
}

void UIGMForm::ShowHelp()
{
    UIExtension::OpenUIForm(UIFormId::UICommon_InfoForm, CommonInfoParams{kHelpTitle, kHelp});
}

void UIGMForm::OnShowHp(bool isOn)
{
    // Set before the event is fired, so that a listener reading the flag finds the new value.
    UIHPBar::ShowDebugHp = isOn;
    GameEntry::Event().Fire(ShowDebugHpChangeEventArgs::Create());
}

} // namespace Vantor
