/*
 * Keeps the stack of one group's open forms, front of m_Forms on top, and tells the forms where
 * they stand. PutOnTop and Remove only edit the list; forms hear of it when Refresh walks the
 * stack. SetDepth stores the new depth first, because Refresh hands it to each form.
 */
#include "Framework/UI/UIGroup.h"

#include <algorithm>
#include <utility>

namespace Vantor {

UIGroup::UIGroup(std::string name, int depth, UIGroupHelper& helper) : m_Name(std::move(name)), m_Helper(helper)
{
    SetDepth(depth);
}

void UIGroup::SetDepth(int depth)
{
    m_Depth = depth;
    m_Helper->SetDepth(depth);
    Refresh();
}

Ref<UIFormLogic> UIGroup::GetUIForm(int serialId) const
{
    const auto found = std::ranges::find(m_Forms, serialId, &UIFormLogic::SerialId);
    return found == m_Forms.end() ? nullptr : *found;
}

Ref<UIFormLogic> UIGroup::GetUIForm(std::string_view assetName) const
{
    // The search runs from the top, so of several forms with one asset name the topmost is found.
    const auto found = std::ranges::find(m_Forms, assetName, &UIFormLogic::UIFormAssetName);
    return found == m_Forms.end() ? nullptr : *found;
}

std::vector<Ref<UIFormLogic>> UIGroup::GetUIForms(std::string_view assetName) const
{
    std::vector<Ref<UIFormLogic>> forms = m_Forms;
    std::erase_if(forms, [&](const auto& form) { return form->UIFormAssetName() != assetName; });
    return forms;
}

void UIGroup::PutOnTop(UIFormLogic& form)
{
    // Taking the form out first keeps it in the list once when it is already open.
    Remove(form);
    m_Forms.insert(m_Forms.begin(), form);
}

void UIGroup::Remove(const UIFormLogic& form)
{
    std::erase(m_Forms, &form);
}

void UIGroup::Refresh()
{
    // A step that opens or closes a form of this group refreshes it anew, which makes the rest of this pass stale.
    const int pass = ++m_RefreshCount;
    const auto step = [&](auto action) {
        if (pass == m_RefreshCount) {
            Guarded(action);
        }
    };

    int depth = UIFormCount();
    bool covered = false;
    bool paused = false;
    // GetAllUIForms returns a copy, so a step may change m_Forms without upsetting this loop. With
    // three forms of which the top one pauses those it covers, the depths are 3, 2, 1, and the
    // lower two become covered and paused.
    for (const Ref<UIFormLogic>& form : GetAllUIForms()) {
        step([&] { form->OnDepthChanged(m_Depth, form->m_DepthInUIGroup = depth); });
        step([&] {
            if (std::exchange(form->m_IsCovered, covered) != covered) {
                covered ? form->OnCover() : form->OnReveal();
            }
        });
        step([&] {
            // The flag is stored before the callbacks, so a nested pass sees the new state and
            // does not repeat them.
            if (std::exchange(form->m_IsPaused, paused) != paused) {
                form->SetVisible(!paused);
                paused ? form->OnPause() : form->OnResume();
            }
        });
        --depth;
        covered = true;
        paused = paused || form->PauseCoveredUIForm();
    }
}

} // namespace Vantor
