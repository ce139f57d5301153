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
    // The queue's storage goes round between the two, as growing it afresh each frame costs more than the delivery.
    std::vector<Queued> delivering = std::exchange(m_Queue, std::move(m_Spare));
    for (Queued& queued : delivering) {
        Guarded([&] { queued.deliver(*this, std::move(queued.record)); });
    }
    delivering.clear();
    m_Spare = std::move(delivering);
}

void EventComponent::ReportNotSubscribed(const Object* owner, const std::type_info& record)
{
    Log::Error("{} unsubscribes a handler of {} that is not subscribed", owner ? TypeName(typeid(*owner)) : "Nobody",
               TypeName(record));
}

} // namespace Vantor
