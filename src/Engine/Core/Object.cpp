#include "Engine/Core/Object.h"

#include "Engine/Core/Task.h"

#include <deque>

namespace Vantor {
namespace {

struct SlotStore {
    std::deque<Detail::Slot> all;
    std::vector<Detail::Slot*> free;
};

SlotStore& Slots()
{
    // Never destroyed: a static Ref or Object may outlive every other static.
    static auto* store = new SlotStore;
    return *store;
}

} // namespace

void Detail::ThrowDeadReference(const std::type_info& type, bool wasSet)
{
    std::string name = TypeName(type);
    name.pop_back(); // the type comes as a pointer, so that it may be incomplete
    throw DeadReferenceError(wasSet ? "The " + name + " is gone" : "There is no " + name);
}

Object::Object()
{
    SlotStore& slots = Slots();
    if (slots.free.empty()) {
        m_Slot = &slots.all.emplace_back();
    } else {
        m_Slot = slots.free.back();
        slots.free.pop_back();
    }
}

Object::~Object()
{
    EndLife();
    CancelTasks();
    Slots().free.push_back(m_Slot);
}

void Object::EndLife()
{
    ++m_Slot->life;
    ++m_Slot->use;
}

void Object::CancelTasks(bool routinesOnly)
{
    std::vector<std::shared_ptr<Detail::TaskState>> doomed;
    for (Detail::TaskState* task : m_Tasks) {
        if (!routinesOnly || task->IsRoutine()) {
            doomed.push_back(task->shared_from_this());
        }
    }
    Detail::TaskState::CancelTogether(doomed);
}

} // namespace Vantor
