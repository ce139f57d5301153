#pragma once

#include "Engine/Core/UserData.h"
#include "HotfixCommon/Constant/UIFormId.h"
#include "Main.Runtime/Utility/Singleton.h"

namespace Vantor {

// Opens the main screen's pop-ups one at a time, the lowest sort key first. One that cannot be opened is dropped.
class SequenceOpenUIFormInMain final : public Singleton<SequenceOpenUIFormInMain> {
public:
    SequenceOpenUIFormInMain();

    void SequenceOpenUIForm(UIFormId id, UserData data, int sort);

    // Both count the pop-up that is open too.
    bool HasSequenceUIForm(UIFormId id) const;
    int GetWaitOpneCount() const { return static_cast<int>(waitToOpen.size()); }

private:
    struct OpenFormData {
        UIFormId Id;
        UserData Data;
        int Sort;
    };

    Task<> TryOpenForm();
    void OnFormGone(int serialId);

    std::vector<OpenFormData> waitToOpen; // the open one is the first
    std::optional<int> curOpenedId;
};

} // namespace Vantor
