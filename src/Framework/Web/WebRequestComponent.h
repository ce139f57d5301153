#pragma once

#include "Engine/Core/UserData.h"
#include "Framework/Base/FrameworkComponent.h"
#include "Framework/Event/GameEvent.h"
#include "Framework/Web/TransferQueue.h"

namespace Vantor {

struct WebRequestSuccessEventArgs : ClearedGameEvent<WebRequestSuccessEventArgs> {
    int SerialId = 0;
    std::string WebRequestUri;
    std::string ResponseBytes;
    Vantor::UserData UserData;
};

struct WebRequestFailureEventArgs : ClearedGameEvent<WebRequestFailureEventArgs> {
    int SerialId = 0;
    std::string WebRequestUri;
    std::string ErrorMessage;
    Vantor::UserData UserData;
};

// Sends web requests and reports each one's end by an event.
class WebRequestComponent final : public FrameworkComponent {
public:
    // Gives the serial id. A GET is {url}; HttpRequest::Post makes the others.
    int AddWebRequest(HttpRequest request, UserData userData = {});
    // No event follows. False if the request has ended.
    bool RemoveWebRequest(int serialId) { return m_Transfers.Remove(serialId); }

private:
    TransferQueue m_Transfers;
};

} // namespace Vantor
