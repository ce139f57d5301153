#pragma once

#include "Framework/Base/TypeNumber.h"

#include <memory>
#include <type_traits>

// Recycles small records. A record has a default constructor and a Clear(); the fields that Clear leaves keep their
// values. One that somebody still holds is never handed out again, so a late or repeated release cannot make two
// users share a record, and one that is never released is simply freed.
namespace Vantor::ReferencePool {

// Null when there is no idle record of that type.
std::shared_ptr<void> TakeIdle(int typeNumber);
void PutIdle(int typeNumber, std::shared_ptr<void> record);

template <typename T>
std::shared_ptr<T> Acquire()
{
    std::shared_ptr<void> idle = TakeIdle(TypeNumber<T>());
    return idle ? std::static_pointer_cast<T>(std::move(idle)) : std::make_shared<T>();
}

// Clears the record and keeps it for reuse. Null is ignored.
template <typename T>
void Release(std::shared_ptr<T> record)
{
    if (!record) {
        return;
    }
    T& target = *record;
    target.Clear();
    if constexpr (std::is_polymorphic_v<T>) {
        PutIdle(TypeNumber(typeid(target)), std::dynamic_pointer_cast<void>(std::move(record)));
    } else {
        PutIdle(TypeNumber<T>(), std::move(record));
    }
}

// Frees the idle records.
void ClearAll();

} // namespace Vantor::ReferencePool
