#pragma once

#include <algorithm>
#include <map>
#include <vector>

namespace Vantor {

// Lists of values by ascending key. No key has an empty list.
template <typename K, typename V>
class MultiMap {
public:
    void Add(const K& key, V value) { m_Lists[key].push_back(std::move(value)); }

    // Removes the first such value. False if there is none.
    bool Remove(const K& key, const V& value)
    {
        if (!Contains(key, value)) {
            return false;
        }
        std::vector<V>& list = m_Lists[key];
        list.erase(std::ranges::find(list, value));
        if (list.empty()) {
            m_Lists.erase(key);
        }
        return true;
    }

    void Remove(const K& key) { m_Lists.erase(key); }

    const std::vector<V>& operator[](const K& key) const
    {
        const auto found = m_Lists.find(key);
        return found == m_Lists.end() ? m_Empty : found->second;
    }

    std::vector<V> GetAll(const K& key) const { return (*this)[key]; }
    V GetOne(const K& key) const { return m_Lists.contains(key) ? (*this)[key].front() : V(); }
    bool Contains(const K& key, const V& value) const { return std::ranges::count((*this)[key], value) > 0; }

    bool IsEmpty() const { return m_Lists.empty(); }
    // Not for an empty map.
    const K& FirstKey() const { return m_Lists.begin()->first; }

private:
    std::map<K, std::vector<V>> m_Lists;
    std::vector<V> m_Empty;
};

} // namespace Vantor
