#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Vantor {

// A map from int ids to values in one array, for ids that come and go by the thousand a frame: a round of adding and
// erasing allocates nothing once the array has grown. An id's home is the slot of its remainder by the size, a prime:
// ids that a counter gives in a row lie in a row, so that a pass over them in their order reads memory in order, and
// ids with a common stride still spread over all slots. From its home an id is found by linear probing, where an id
// that has come further takes the place of one that has come less far; that keeps the runs short and lets a search
// stop early.
//
// Adding may move every value, and erasing may move others; pointers to values hold only until the next change.
// Values are default-constructible and movable, and an erased one is reset to its default.
template <typename Value>
class IdMap {
public:
    size_t Size() const { return m_Count; }
    bool Empty() const { return m_Count == 0; }

    // Null when the id is absent.
    Value* Find(int id)
    {
        const size_t slot = SlotOf(id);
        return slot == kAbsent ? nullptr : &m_Slots[slot].value;
    }
    const Value* Find(int id) const
    {
        const size_t slot = SlotOf(id);
        return slot == kAbsent ? nullptr : &m_Slots[slot].value;
    }

    bool Contains(int id) const { return Find(id) != nullptr; }

    // The value of the id, added with its default if it was absent.
    Value& operator[](int id)
    {
        if (Value* found = Find(id)) {
            return *found;
        }
        if ((m_Count + 1) * 2 > m_Slots.size()) {
            Grow();
        }
        return m_Slots[Place(id, Value())].value;
    }

    // False when the id was absent.
    bool Erase(int id)
    {
        size_t hole = SlotOf(id);
        if (hole == kAbsent) {
            return false;
        }
        // The rest of the run moves one back, up to an id that is at its home or an empty slot.
        for (size_t slot = Next(hole); m_Slots[slot].reach > 1; hole = slot, slot = Next(slot)) {
            m_Slots[hole] = std::move(m_Slots[slot]);
            --m_Slots[hole].reach;
        }
        m_Slots[hole] = Slot();
        --m_Count;
        return true;
    }

    // Calls `visit(id, value)` for each id, in no set order. It must not change the map.
    template <typename Visit>
    void ForEach(Visit&& visit) const
    {
        for (const Slot& slot : m_Slots) {
            if (slot.reach != 0) {
                visit(slot.id, slot.value);
            }
        }
    }

    // Erases the ids for which `test(id, value)` is true.
    template <typename Test>
    void EraseIf(Test&& test)
    {
        std::vector<int> doomed;
        ForEach([&](int id, const Value& value) {
            if (test(id, value)) {
                doomed.push_back(id);
            }
        });
        for (const int id : doomed) {
            Erase(id);
        }
    }

private:
    struct Slot {
        int id = 0;
        int reach = 0; // 1 at the id's home, one more for each slot further; 0 when the slot is empty
        Value value{};
    };

    static constexpr size_t kAbsent = ~size_t{0};
    // Primes, each about twice the one before.
    static constexpr uint32_t kSizes[] = {17,       37,       79,        163,       331,       673,       1361,
                                          2729,     5471,     10949,     21911,     43853,     87719,     175447,
                                          350899,   701819,   1403641,   2807303,   5614657,   11229331,  22458671,
                                          44917381, 89834777, 179669557, 359339171, 718678369, 1437356741};

    // The remainder by the size, with two multiplications in place of a division.
    size_t Home(int id) const
    {
        const uint64_t low = m_Inverse * static_cast<uint32_t>(id);
        return static_cast<size_t>((static_cast<unsigned __int128>(low) * m_Slots.size()) >> 64);
    }

    size_t Next(size_t slot) const { return slot + 1 == m_Slots.size() ? 0 : slot + 1; }

    size_t SlotOf(int id) const
    {
        if (m_Count == 0) {
            return kAbsent;
        }
        for (size_t slot = Home(id), reach = 1;; slot = Next(slot), ++reach) {
            const Slot& at = m_Slots[slot];
            // An id that has come less far than this one would have been displaced by it.
            if (static_cast<size_t>(at.reach) < reach) {
                return kAbsent;
            }
            if (at.id == id) {
                return slot;
            }
        }
    }

    // Adds an id that is absent; returns its slot.
    size_t Place(int id, Value value)
    {
        Slot carried{.id = id, .reach = 1, .value = std::move(value)};
        size_t placed = kAbsent;
        for (size_t slot = Home(id);; slot = Next(slot), ++carried.reach) {
            Slot& at = m_Slots[slot];
            if (at.reach == 0) {
                at = std::move(carried);
                ++m_Count;
                return placed == kAbsent ? slot : placed;
            }
            if (at.reach < carried.reach) {
                std::swap(at, carried);
                if (placed == kAbsent) {
                    placed = slot;
                }
            }
        }
    }

    void Grow()
    {
        if (m_SizeIndex == std::size(kSizes)) {
            throw std::length_error("An id map cannot grow further");
        }
        const uint32_t size = kSizes[m_SizeIndex++];
        std::vector<Slot> old = std::exchange(m_Slots, std::vector<Slot>(size));
        m_Inverse = ~uint64_t{0} / size + 1;
        m_Count = 0;
        for (Slot& slot : old) {
            if (slot.reach != 0) {
                Place(slot.id, std::move(slot.value));
            }
        }
    }

    std::vector<Slot> m_Slots; // at most half of them in use
    size_t m_SizeIndex = 0;    // of the next size
    uint64_t m_Inverse = 0;    // 2^64 / the size, rounded up
    size_t m_Count = 0;
};

} // namespace Vantor
