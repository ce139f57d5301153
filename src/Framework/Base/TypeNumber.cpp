/*
 * Numbers types from 1 in the order of their first request, by means of one static map.
 */
#include "Framework/Base/TypeNumber.h"

#include <typeindex>
#include <unordered_map>

namespace Vantor {

int TypeNumber(const std::type_info& type)
{
    static std::unordered_map<std::type_index, int> numbers;
    // The size is read before the insertion: with two types known, a third gets 3, while a known
    // type keeps its number.
    return numbers.try_emplace(type, static_cast<int>(numbers.size()) + 1).first->second;
}

} // namespace Vantor
