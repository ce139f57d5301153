#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Vantor {

// A date and a time of day, to the millisecond, in no particular zone. Its years run from 1 to 9999: what would lie
// outside them throws an InvalidArgumentError.
class DateTime {
public:
    using Duration = std::chrono::milliseconds;

    // 1970-01-01 00:00.
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromUnix(Duration sinceEpoch);
    // Reads "2026-01-31" or "2026/1/31", which " 18:05" or " 18:05:09" may follow (also after a "T").
    static std::optional<DateTime> TryParse(std::string_view text);

    Duration SinceEpoch() const { return m_SinceEpoch; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 0 is Sunday.
    int DayOfWeek() const;
    // The midnight that began the day, and the time since.
    DateTime Date() const;
    Duration TimeOfDay() const;

    // Fills in yyyy, MM, dd, HH, mm, ss and fff; fewer letters give fewer leading zeros.
    std::string ToText(std::string_view format = "yyyy-MM-dd HH:mm:ss") const;

    DateTime operator+(Duration time) const;
    DateTime operator-(Duration time) const;
    Duration operator-(DateTime earlier) const { return m_SinceEpoch - earlier.m_SinceEpoch; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::chrono::year_month_day Calendar() const;

    Duration m_SinceEpoch{};
};

} // namespace Vantor
