/*
 * Turns a form id into its row of the form table, and the row into an asset path and a group,
 * which the UI component then opens, finds or closes. No state is kept here: the row is fetched
 * anew at each lookup. The finding calls stack up, HasUIForm on GetUIForm and that on GetUIForms,
 * so the rules for groups are settled in the last two. Closing by id takes the first form found
 * that way.
 */
#include "HotfixFramework.Runtime/UI/UIExtension.h"

#include "HotfixCommon/Config/Tables.h"
#include "HotfixCommon/Constant/Constant.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {
namespace {

using FormRow = cfg::RowPtr<cfg::UIForm_Config>;

FormRow RowOf(FormId id)
{
    return GameEntry::Tables().TbUIForm_Config().GetOrDefault(id.value);
}

std::string AssetOf(const cfg::UIForm_Config& row)
{
    using enum Constant::UI::UIFormType;
    switch (static_cast<Constant::UI::UIFormType>(row.FormType)) {
    case MainForm: return AssetUtility::UI::GetUIFormAsset(row.AssetName);
    case SubForm: return AssetUtility::UI::GetUISubFormAsset(row.AssetName);
    case ComSubForm: return AssetUtility::UI::GetUIComSubFormAsset(row.AssetName);
    }
    // The cast takes any number from the table, so a type outside the three leaves the switch and
    // gives an empty path.
    return {};
}

std::string_view GroupNameOf(const cfg::UIForm_Config& row, std::string_view uiGroupName)
{
    return uiGroupName.empty() ? row.UiGroupName : uiGroupName;
}

} // namespace

std::optional<int> UIExtension::OpenUIForm(FormId uiFormId, UserData userData, bool sync)
{
    const FormRow row = RowOf(uiFormId);
    if (!row) {
        return std::nullopt;
    }
    UIComponent& ui = GameEntry::UI();
    const std::string asset = AssetOf(*row);
    // A form that is still loading counts as well as an open one, so two quick calls do not give
    // two forms.
    if (!row->AllowMultiInstance && (ui.IsLoadingUIForm(asset) || ui.HasUIForm(asset))) {
        return std::nullopt;
    }
    return ui.OpenUIForm(asset, row->UiGroupName, Constant::AssetPriority::UIFormAsset, row->PauseCoveredUIForm,
                         std::move(userData), sync);
}

bool UIExtension::HasUIForm(FormId uiFormId, std::string_view uiGroupName)
{
    return static_cast<bool>(GetUIForm(uiFormId, uiGroupName));
}

bool UIExtension::HasOrLoadingUIForm(FormId uiFormId, std::string_view uiGroupName)
{
    const FormRow row = RowOf(uiFormId);
    if (!row) {
        return false;
    }
    // A named group that does not exist ends the search before the loading check, which goes by
    // the asset alone and so also counts a form loading into another group.
    if (const std::string_view group = GroupNameOf(*row, uiGroupName);
        !group.empty() && !GameEntry::UI().HasUIGroup(group)) {
        return false;
    }
    return HasUIForm(uiFormId, uiGroupName) || GameEntry::UI().IsLoadingUIForm(AssetOf(*row));
}

Ref<UIFormLogic> UIExtension::GetUIForm(FormId uiFormId, std::string_view uiGroupName)
{
    const FormRow row = RowOf(uiFormId);
    if (!row) {
        return nullptr;
    }
    // The row's group must be filled in here, as GetUIForms takes an empty name to mean every
    // group.
    const std::vector<Ref<UIFormLogic>> forms = GetUIForms(uiFormId, GroupNameOf(*row, uiGroupName));
    return forms.empty() ? nullptr : forms.front();
}

std::vector<Ref<UIFormLogic>> UIExtension::GetUIForms(FormId uiFormId, std::string_view uiGroupName)
{
    const FormRow row = RowOf(uiFormId);
    const Ref<UIGroup> group = GameEntry::UI().GetUIGroup(uiGroupName);
    // A name that no group bears finds nothing; only an empty name may widen the search to all
    // groups.
    if (!row || (!group && !uiGroupName.empty())) {
        return {};
    }
    return group ? group->GetUIForms(AssetOf(*row)) : GameEntry::UI().GetUIForms(AssetOf(*row));
}

void UIExtension::CloseUIForm(FormId uiFormId, const UserData& userData)
{
    GameEntry::UI().CloseUIForm(GetUIForm(uiFormId), userData);
}

void UIExtension::CloseUIForm(Ref<UIFormLogic> uiForm)
{
    GameEntry::UI().CloseUIForm(uiForm);
}

bool UIExtension::CancelLoadingUIForms(FormId uiFormId)
{
    const FormRow row = RowOf(uiFormId);
    if (!row) {
        return false;
    }
    // The ids are held in a list of their own, so the closes below cannot disturb the loop or the
    // result.
    const std::vector<int> loading = GameEntry::UI().GetLoadingSerialIds(AssetOf(*row));
    for (const int serialId : loading) {
        GameEntry::UI().CloseUIForm(serialId);
    }
    return !loading.empty();
}

void UIExtension::CloseAllUIWithUIGroup(std::string_view uiGroupName)
{
    if (const Ref<UIGroup> group = GameEntry::UI().GetUIGroup(uiGroupName)) {
        for (const Ref<UIFormLogic>& form : group->GetAllUIForms()) {
            CloseUIForm(form);
        }
    }
}

} // namespace Vantor
