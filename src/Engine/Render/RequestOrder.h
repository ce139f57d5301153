#pragma once

#include <cstdint>

namespace Vantor {

// Lets the last of several requests win when their answers come in any order. Setting the value counts as a request.
class RequestOrder {
public:
    uint64_t Begin() { return ++m_Latest; }
    bool IsLatest(uint64_t request) const { return request == m_Latest; }

private:
    uint64_t m_Latest = 0;
};

} // namespace Vantor
