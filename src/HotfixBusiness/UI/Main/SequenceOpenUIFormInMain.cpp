/*
 * Queues pop-ups and opens the next when the current one has closed, failed to load or been
 * cancelled, all of which end in OnFormGone. New requests and endings both call TryOpenForm, which
 * does nothing while a form is open.
 */
#include "HotfixBusiness/UI/Main/SequenceOpenUIFormInMain.h"

#include "Framework/UI/UIEvents.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

#include <algorithm>

namespace Vantor {

SequenceOpenUIFormInMain::SequenceOpenUIFormInMain()
{
    // A form that fails to load, or whose loading a scene change ends, is never closed.
    GameEntry::Event().Subscribe<CloseUIFormCompleteEventArgs, OpenUIFormFailureEventArgs>(
        this, [this](const auto& e) { OnFormGone(e.SerialId); });
    GameEntry::UI().openCancelled.Add(this, &SequenceOpenUIFormInMain::OnFormGone);
}

void SequenceOpenUIFormInMain::SequenceOpenUIForm(UIFormId id, UserData data, int sort)
{
    waitToOpen.push_back({id, std::move(data), sort});
    TryOpenForm();
}

bool SequenceOpenUIFormInMain::HasSequenceUIForm(UIFormId id) const
{
    return std::ranges::count(waitToOpen, id, &OpenFormData::Id) > 0;
}

Task<> SequenceOpenUIFormInMain::TryOpenForm()
{
    // Waiting a frame lets requests made together be sorted before the first of them opens.
    co_await NextFrame();
    if (waitToOpen.empty() || curOpenedId) {
        co_return;
    }
    // Reached only while no form is open, so sorting cannot move the open entry from the front,
    // where OnFormGone erases it. Equal keys keep their order of arrival.
    std::ranges::stable_sort(waitToOpen, {}, &OpenFormData::Sort);
    curOpenedId = UIExtension::OpenUIForm(waitToOpen.front().Id, waitToOpen.front().Data);
    if (!curOpenedId) {
        waitToOpen.erase(waitToOpen.begin());
        TryOpenForm();
    }
}

void SequenceOpenUIFormInMain::OnFormGone(int serialId)
{
    // Forms opened outside the queue send the same events; their ids do not match and leave the
    // queue alone.
    if (curOpenedId == serialId) {
        curOpenedId.reset();
        waitToOpen.erase(waitToOpen.begin());
        TryOpenForm();
    }
}

} // namespace Vantor
