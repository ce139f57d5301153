#pragma once

#include <chrono>

namespace Vantor {

// Where all time comes from.
class Clock {
public:
    using Duration = std::chrono::nanoseconds;

    virtual ~Clock() = default;

    // Time since some fixed moment. It never goes back.
    virtual Duration Monotonic() const = 0;
    // The wall clock, since 1970.
    virtual Duration Utc() const = 0;
};

class SystemClock final : public Clock {
public:
    Duration Monotonic() const override { return std::chrono::steady_clock::now().time_since_epoch(); }
    Duration Utc() const override { return std::chrono::system_clock::now().time_since_epoch(); }
};

// A clock that moves only when it is told to.
class ManualClock final : public Clock {
public:
    Duration Monotonic() const override { return m_Monotonic; }
    Duration Utc() const override { return m_UtcAtZero + m_Monotonic; }

    void Advance(Duration time) { m_Monotonic += time; }
    void SetUtc(Duration utc) { m_UtcAtZero = utc - m_Monotonic; }

private:
    Duration m_Monotonic{};
    Duration m_UtcAtZero = std::chrono::seconds(1'767'261'600); // 2026-01-01 10:00
};

} // namespace Vantor
