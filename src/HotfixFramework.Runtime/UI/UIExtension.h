#pragma once

#include "Framework/UI/UIFormLogic.h"
#include "HotfixCommon/Constant/UIFormId.h"

#include <optional>

namespace Vantor {

// A UIFormId, or the number of one as tables hold it.
struct FormId {
    FormId(UIFormId id) : value(static_cast<int>(id)) {}
    FormId(int id) : value(id) {}

    int value;
};

// Opens, finds and closes forms by their row of the form table. An id without a row opens and finds nothing.
// Without a group's name these look in the group of the row.
namespace UIExtension {

// Gives the serial id; none for a form that may be open only once and is open or loading.
std::optional<int> OpenUIForm(FormId uiFormId, UserData userData = {}, bool sync = false);

bool HasUIForm(FormId uiFormId, std::string_view uiGroupName = {});
bool HasOrLoadingUIForm(FormId uiFormId, std::string_view uiGroupName = {});
Ref<UIFormLogic> GetUIForm(FormId uiFormId, std::string_view uiGroupName = {});

// Empty too when the form is of another class.
template <typename Form>
Ref<Form> GetUIForm(FormId uiFormId, std::string_view uiGroupName = {})
{
    return GetUIForm(uiFormId, uiGroupName).As<Form>();
}

// Without a group's name, those of every group.
std::vector<Ref<UIFormLogic>> GetUIForms(FormId uiFormId, std::string_view uiGroupName = {});

// Closes one open form of that id. One that is still loading is not touched.
void CloseUIForm(FormId uiFormId, const UserData& userData = {});
void CloseUIForm(Ref<UIFormLogic> uiForm);
// Cancels the opens of the form that are still loading; false when there were none.
bool CancelLoadingUIForms(FormId uiFormId);
void CloseAllUIWithUIGroup(std::string_view uiGroupName);

} // namespace UIExtension
} // namespace Vantor
