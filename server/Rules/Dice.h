#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <ranges>
#include <stdexcept>

namespace Vantor::Server {

// The server's source of chance. It avoids the standard distributions, whose results differ between libraries.
class Dice {
public:
    explicit Dice(uint64_t seed) : m_Engine(seed) {}

    // From `min` up to but not including `max`; `min` when that range is empty.
    int64_t Range(int64_t min, int64_t max)
    {
        return max > min ? min + static_cast<int64_t>(m_Engine() % static_cast<uint64_t>(max - min)) : min;
    }

    double Between(double min, double max)
    {
        constexpr int64_t kSteps = 1 << 30;
        return min + (max - min) * static_cast<double>(Range(0, kSteps + 1)) / kSteps;
    }

    // The index of one entry, each as likely as its weight.
    template <class Entries, class Weight = std::identity>
    size_t Pick(const Entries& entries, Weight weight = {})
    {
        int64_t total = 0;
        for (const auto& entry : entries) {
            total += std::invoke(weight, entry);
        }
        int64_t roll = Range(0, total);
        size_t index = 0;
        for (const auto& entry : entries) {
            roll -= std::invoke(weight, entry);
            if (roll < 0) {
                return index;
            }
            ++index;
        }
        throw std::runtime_error("a list of odds has no weight");
    }

private:
    std::mt19937_64 m_Engine;
};

} // namespace Vantor::Server
