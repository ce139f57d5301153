/*
 * Keeps the set of function ids that the server has opened and answers from it whether a function
 * may be used. The set changes in UnlockListRes alone, and the conditions in the tables never open
 * anything here: they serve to build the text for a locked function. A refused check can lead from
 * GetFuncIsUnlock to a toast or a prompt, both of which take their words from GetFuncLockStr,
 * which joins one line per condition.
 */
#include "HotfixBusiness/Module/UnlockModule.h"

#include "Engine/Text/Strings.h"
#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/Module/MainTaskModule.h"
#include "HotfixBusiness/Module/ModuleTools.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"
#include "Messages/game/UnlockMessage.pb.h"

namespace Vantor {
namespace {

using namespace ModuleTools;

enum Condition { kPlayerLevel = 1, kMainTask, kMainLevel, kServerDay, kAirshipLevel, kFurnaceLevel };
enum TipsType { kByPrompt, kByToast };

cfg::RowPtr<cfg::FunctionUnlock> RowOf(int funcId)
{
    return GameEntry::Tables().TbFunctionUnlock().GetOrDefault(funcId);
}

} // namespace

bool UnlockModule::GetFuncIsUnlock(int funcId, bool lockShowPrompt) const
{
    if (funcId == 0 || m_UnlockFunctionList.contains(funcId)) {
        return true;
    }
    // The row is looked up only when the player is to be told, so a silent check costs no table
    // access. An id without a row is refused without a message.
    if (const auto row = lockShowPrompt ? RowOf(funcId) : nullptr) {
        if (row->UnlockTipsType == kByToast) {
            UIHelper::Toast(GetFuncLockStr(funcId));
        } else if (row->UnlockTipsType == kByPrompt) {
            ShowPrompt(static_cast<EFunctionUnlockID>(funcId));
        }
    }
    return false;
}

std::string UnlockModule::GetFuncLockStr(int funcId) const
{
    const auto row = RowOf(funcId);
    // This check leaves lockShowPrompt at false. With true it would come back here through the
    // toast or the prompt and never end.
    if (GetFuncIsUnlock(funcId) || !row || row->Condition.empty()) {
        return {};
    }
    std::string text;
    for (const cfg::UnlockData& condition : row->Condition) {
        if (!text.empty()) {
            text += '\n';
        }
        text += GetAppendStr(condition.UnlockType, condition.UnlockValues);
    }
    return text + Localize(LanguageKey::unlock_text_001);
}

std::string UnlockModule::GetAppendStr(int type, int needVal) const
{
    // With needVal 30 and a current level of 27 the text receives 30 and 3; at 30 or above the
    // line is empty.
    const auto line = [needVal](std::string_view key, int64_t current) {
        return current >= needVal ? std::string() : Localize(key, needVal, needVal - current);
    };
    switch (type) {
    case kPlayerLevel: return line(LanguageKey::unlock_type_text_001, User().UserLevel());
    // A task's description ends in the space that parts it from its progress on the task bar.
    case kMainTask: {
        const std::string task = MainTaskModule::GetTaskDescByMainTask(needVal);
        return Localize(LanguageKey::unlock_type_text_002, std::string(Trim(task)));
    }
    case kMainLevel: return line(LanguageKey::unlock_type_text_003, User().BattleMainPassLevel());
    case kServerDay: return line(LanguageKey::unlock_type_text_004, User().GetOpenServerDay());
    case kAirshipLevel: return line(LanguageKey::unlock_type_text_005, User().AirshipLevel());
    case kFurnaceLevel: return line(LanguageKey::unlock_type_text_006, User().FurnaceLevel());
    default: return {};
    }
}

void UnlockModule::ShowPrompt(EFunctionUnlockID funcId) const
{
    if (std::string text = GetFuncLockStr(static_cast<int>(funcId)); !text.empty()) {
        UIHelper::ShowPrompt({.Message = std::move(text)});
    }
}

void UnlockModule::UnlockListRes(const UnlockListResponse& response)
{
    const auto& ids = response.mapfunctionunlock();
    // A full list replaces the set without popups or events, while a partial one adds to it and
    // announces each id.
    if (response.isall()) {
        m_UnlockFunctionList = {ids.begin(), ids.end()};
        return;
    }
    for (const int id : ids) {
        m_UnlockFunctionList.insert(id);
        // The popup fires the event as it ends.
        const auto row = RowOf(id);
        // The id is already in the set here, so whoever hears of it finds the function open. The
        // event is fired at once when there is no row, the row asks for no popup or the form does
        // not open.
        if (!row || !row->UnlockShow || !UIExtension::OpenUIForm(UIFormId::UnlockFunctionForm, row)) {
            Fire<UnlockFunctionEventArgs>(id);
        }
    }
}

} // namespace Vantor
