/*
 * Payloads that report how opening or closing a form ended, tied to the request by SerialId.
 */
#pragma once

#include "Framework/Event/GameEvent.h"
#include "Framework/UI/UIFormLogic.h"

namespace Vantor {

// The form may have been closed again before the delivery.
struct OpenUIFormSuccessEventArgs : ClearedGameEvent<OpenUIFormSuccessEventArgs> {
    int SerialId = 0;
    Ref<UIFormLogic> UIForm;
    // The type is qualified since the member takes the same name, which would otherwise change
    // meaning inside the struct.
    Vantor::UserData UserData;
};

struct OpenUIFormFailureEventArgs : ClearedGameEvent<OpenUIFormFailureEventArgs> {
    int SerialId = 0;
    std::string UIFormAssetName;
    std::string ErrorMessage;
    Vantor::UserData UserData;
};

struct CloseUIFormCompleteEventArgs : ClearedGameEvent<CloseUIFormCompleteEventArgs> {
    int SerialId = 0;
    std::string UIFormAssetName;
    Vantor::UserData UserData;
};

} // namespace Vantor
