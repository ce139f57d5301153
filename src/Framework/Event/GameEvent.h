#pragma once

#include "Framework/Pool/ReferencePool.h"

#include <concepts>

namespace Vantor {

// What all event records share; the parameter of a handler that serves several kinds and must tell them apart.
class GameEventArgs {
public:
    int Id() const { return m_Id; }

    // Null if the record is of another kind.
    template <typename Record>
    const Record* As() const
    {
        return m_Id == Record::EventId() ? static_cast<const Record*>(this) : nullptr;
    }

protected:
    explicit GameEventArgs(int id) : m_Id(id) {}

private:
    int m_Id;
};

// The base of one kind of event record, which is a plain struct of public fields:
//
//     struct ItemChangeEventArgs : GameEvent<ItemChangeEventArgs> {};
//     struct BossCreatedEventArgs : ClearedGameEvent<BossCreatedEventArgs> { int BossId = 0; };
//
// A record whose Create takes its values in another order, or whose Clear resets only some fields, declares its own.
template <typename Record>
class GameEvent : public GameEventArgs {
public:
    GameEvent() : GameEventArgs(EventId()) {}

    static int EventId() { return TypeNumber<Record>(); }

    // A pooled record with the values in the order of its fields; those left out at the end get their defaults.
    template <typename... Values>
    static std::shared_ptr<Record> Create(Values&&... values)
    {
        std::shared_ptr<Record> record = ReferencePool::Acquire<Record>();
        *record = Record(typename Record::Base(), std::forward<Values>(values)...);
        return record;
    }

    // Runs as the record is recycled.
    void Clear() {}

    using Base = GameEvent;
};

// The same with a Clear that resets every field. Use it for records that hold lists or shared data.
template <typename Record>
class ClearedGameEvent : public GameEvent<Record> {
public:
    void Clear() { static_cast<Record&>(*this) = Record(); }

    using Base = ClearedGameEvent;
};

template <typename T>
concept EventRecord = std::derived_from<T, GameEvent<T>>;

} // namespace Vantor
