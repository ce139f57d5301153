#pragma once

#include "HotfixBusiness/UI/Base/FormArguments.h"

namespace Vantor {

// What the story dialogue is opened with. It is pooled: the form releases it as it closes.
struct DialogueFormData {
    static std::shared_ptr<DialogueFormData> Get(int id, bool isGuide, bool isForceGuide)
    {
        return Pooled(DialogueFormData{.DialogueId = id, .IsGuide = isGuide, .IsForceGuide = isForceGuide});
    }
    void Clear() { *this = {}; }

    int DialogueId = 0;
    bool IsGuide = false; // a guide's step waits for its end
    bool IsForceGuide = false;
};

} // namespace Vantor
