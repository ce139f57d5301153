#pragma once

#include <cstddef>
#include <typeinfo>

namespace Vantor::cfg {

// Throws MissingKeyError.
[[noreturn]] void ThrowMissingRow(const std::type_info& row);

// A row that may be missing: it then tests false, and using it throws. The row lives as long as its Tables.
template <class Row>
class RowPtr {
public:
    RowPtr() = default;
    RowPtr(std::nullptr_t) {}
    RowPtr(const Row* row) : m_Row(row) {}

    explicit operator bool() const { return m_Row != nullptr; }
    bool operator==(const RowPtr&) const = default;
    const Row* operator->() const { return &**this; }

    const Row& operator*() const
    {
        if (!m_Row) {
            ThrowMissingRow(typeid(Row));
        }
        return *m_Row;
    }

private:
    const Row* m_Row = nullptr;
};

} // namespace Vantor::cfg
