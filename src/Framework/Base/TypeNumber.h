#pragma once

#include <typeinfo>

namespace Vantor {

// A small number that one type keeps for the whole run, the same in every module. The first is 1.
int TypeNumber(const std::type_info& type);

template <typename T>
int TypeNumber()
{
    static const int number = TypeNumber(typeid(T));
    return number;
}

} // namespace Vantor
