#include "Framework/Event/EventComponent.h"

#include "Engine/Core/Log.h"

#include <utility>

namespace Vantor {

void EventComponent::UnsubscribeAll(const Object* owner)
{
    for (const auto& [id, channel] : m_Channels) {
        channel->RemoveAll(owner);
    }
}

void EventComponent::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    for (Queued& queued : std::exchange(m_Queue, {})) {
        Guarded([&] { queued.deliver(*this, std::move(queued.record)); });
    }
}

void EventComponent::ReportNotSubscribed(const Object* owner, const std::type_info& record)
{
    Log::Error("{} unsubscribes a handler of {} that is not subscribed", owner ? TypeName(typeid(*owner)) : "Nobody",
               TypeName(record));
}

} // namespace Vantor
