#include "Engine/Text/DateTime.h"

#include "Engine/Core/Error.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Vantor {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr DateTime::Duration kEarliest = chrono::sys_days(chrono::year(1) / 1 / 1).time_since_epoch();
constexpr DateTime::Duration kEnd = chrono::sys_days(chrono::year(kLastYear + 1) / 1 / 1).time_since_epoch();

std::optional<DateTime::Duration> Compose(int year, int month, int day, int hour, int minute, int second)
{
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    return chrono::sys_days(date).time_since_epoch() + chrono::hours(hour) + chrono::minutes(minute) +
           chrono::seconds(second);
}

// A span of time, cut to a length that cannot overflow a sum and that leaves the calendar if it was cut.
DateTime::Duration Bounded(DateTime::Duration time)
{
    return std::clamp(time, kEarliest - kEnd, kEnd - kEarliest);
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    const auto sinceEpoch = Compose(year, month, day, hour, minute, second);
    if (!sinceEpoch) {
        throw InvalidArgumentError(
            fmt::format("There is no date {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    m_SinceEpoch = *sinceEpoch;
}

DateTime DateTime::FromUnix(Duration sinceEpoch)
{
    if (sinceEpoch < kEarliest || sinceEpoch >= kEnd) {
        throw InvalidArgumentError("The date lies outside the years 1 to 9999");
    }
    DateTime time;
    time.m_SinceEpoch = sinceEpoch;
    return time;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text)
{
    const std::vector<std::string> halves = Split(ReplaceAll(Trim(text), "T", " "), ' ');
    std::vector<std::string> fields = Split(ReplaceAll(halves[0], "/", "-"), '-');
    const std::vector<std::string> time = Split(halves.size() > 1 ? halves[1] : "0:0", ':');
    if (halves.size() > 2 || fields.size() != 3 || time.size() < 2 || time.size() > 3) {
        return std::nullopt;
    }
    fields.insert(fields.end(), time.begin(), time.end());
    std::array<int, 6> numbers{};
    std::ranges::transform(fields, numbers.begin(),
                           [](const std::string& field) { return Vantor::TryParse<int>(field).value_or(-1); });
    const auto sinceEpoch = std::apply(Compose, numbers);
    return sinceEpoch ? std::optional(FromUnix(*sinceEpoch)) : std::nullopt;
}

chrono::year_month_day DateTime::Calendar() const
{
    return chrono::sys_days(chrono::floor<chrono::days>(m_SinceEpoch));
}

int DateTime::Year() const
{
    return static_cast<int>(Calendar().year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(Calendar().month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(Calendar().day()));
}

int DateTime::Hour() const
{
    return static_cast<int>(chrono::hh_mm_ss(TimeOfDay()).hours().count());
}

int DateTime::Minute() const
{
    return static_cast<int>(chrono::hh_mm_ss(TimeOfDay()).minutes().count());
}

int DateTime::Second() const
{
    return static_cast<int>(chrono::hh_mm_ss(TimeOfDay()).seconds().count());
}

int DateTime::Millisecond() const
{
    return static_cast<int>(chrono::hh_mm_ss(TimeOfDay()).subseconds().count());
}

int DateTime::DayOfWeek() const
{
    return static_cast<int>(chrono::weekday(chrono::sys_days(Calendar())).c_encoding());
}

DateTime DateTime::Date() const
{
    return FromUnix(chrono::floor<chrono::days>(m_SinceEpoch));
}

DateTime::Duration DateTime::TimeOfDay() const
{
    return *this - Date();
}

std::string DateTime::ToText(std::string_view format) const
{
    constexpr std::string_view kLetters = "yMdHmsf";
    const std::array values = {Year(), Month(), Day(), Hour(), Minute(), Second(), Millisecond()};
    std::string text;
    while (!format.empty()) {
        const std::string_view run = format.substr(0, format.find_first_not_of(format.front()));
        const size_t field = kLetters.find(run.front());
        text += field == kLetters.npos ? std::string(run) : fmt::format("{:0{}}", values[field], run.size());
        format.remove_prefix(run.size());
    }
    return text;
}

DateTime DateTime::operator+(Duration time) const
{
    return FromUnix(m_SinceEpoch + Bounded(time));
}

DateTime DateTime::operator-(Duration time) const
{
    return FromUnix(m_SinceEpoch - Bounded(time));
}

} // namespace Vantor
