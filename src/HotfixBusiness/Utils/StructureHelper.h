#pragma once

#include "Engine/Core/Error.h"
#include "Engine/Core/Random.h"

#include <algorithm>
#include <vector>

// Chance and order in lists. A sequence is a vector or an array.
namespace Vantor::StructureHelper {

template <typename Sequence>
void Swap(Sequence& sequence, int index1, int index2)
{
    std::swap(sequence.at(index1), sequence.at(index2));
}

// A cyclic shuffle: of two or more elements, none keeps its place.
template <typename Sequence>
Sequence& SortRandom(Sequence& sequence)
{
    for (int i = static_cast<int>(sequence.size()) - 1; i > 0; --i) {
        Swap(sequence, Random::Range(0, i), i);
    }
    return sequence;
}

// The first elements of such a shuffle of a copy.
template <typename Sequence>
std::vector<typename Sequence::value_type> GetRandomChilds(Sequence sequence, int count)
{
    if (count < 0 || count > std::ssize(sequence)) {
        throw InvalidArgumentError("There are not so many elements to pick");
    }
    SortRandom(sequence);
    return {sequence.begin(), sequence.begin() + count};
}

// The groups of a compendium's rows, each once, in the order of its first row.
template <typename Rows>
std::vector<int> DistinctGroups(const Rows& rows)
{
    std::vector<int> groups;
    for (const auto& row : rows) {
        if (std::ranges::count(groups, row.Group) == 0) {
            groups.push_back(row.Group);
        }
    }
    return groups;
}

} // namespace Vantor::StructureHelper
