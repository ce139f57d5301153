/*
 * Sends a request through the queue and turns its end into a success or a failure event that
 * carries the caller's user data.
 */
#include "Framework/Web/WebRequestComponent.h"

#include "Engine/Core/ClassRegistry.h"
#include "Framework/Event/EventComponent.h"

namespace Vantor {

VANTOR_CLASS(WebRequestComponent);

int WebRequestComponent::AddWebRequest(HttpRequest request, UserData userData)
{
    // The address is copied here, before the request is moved into the queue below.
    const auto report = [uri = request.url, userData](int serialId, HttpResponse& response) {
        auto& events = Components::Get<EventComponent>();
        if (response.IsError()) {
            events.Fire(WebRequestFailureEventArgs::Create(serialId, uri, response.error, userData));
        } else {
            events.Fire(WebRequestSuccessEventArgs::Create(serialId, uri, std::move(response.body), userData));
        }
    };
    return m_Transfers.Add(std::move(request), {.finished = report});
}

} // namespace Vantor
