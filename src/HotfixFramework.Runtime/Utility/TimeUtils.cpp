/*
 * Converts between Unix stamps and DateTime, reads the offset of a zone from the system's zone
 * files, and lays out seconds as countdown text. An offset counts hours ahead of UTC: it is added
 * on the way to a DateTime and taken off on the way back, so both directions need the same one.
 * GetTimeZone gives it with that sign.
 */
#include "HotfixFramework.Runtime/Utility/TimeUtils.h"

#include "Engine/Core/Math.h"
#include "Engine/Storage/Files.h"
#include "Engine/Text/Format.h"

#include <regex>

namespace Vantor::TimeUtils {

DateTime TimeStamp2DateTime(int64_t timeStamp, int timeZone, bool isSecond)
{
    // Through a double, so that an absurd stamp from a peer ends in DateTime's range error and not in an overflow.
    const DateTime::Duration sinceEpoch(ToInt<int64_t>(static_cast<double>(timeStamp) * (isSecond ? 1000 : 1)));
    // Stamp 0 with zone 8 gives 08:00 on the first day of 1970.
    return DateTime::FromUnix(sinceEpoch) + std::chrono::hours(timeZone);
}

int64_t DateTime2TimeStamp(DateTime now, int timeZone, bool getSecond)
{
    const DateTime::Duration sinceEpoch = now.SinceEpoch() - std::chrono::hours(timeZone);
    // The division drops the fraction towards zero: 1999 ms gives 1, and -1500 ms gives -1.
    return sinceEpoch.count() / (getSecond ? 1000 : 1);
}

int GetTimeZone(const std::string& timeZoneStr)
{
    // The name becomes part of a file path, so it is checked before the read.
    if (!Files::StaysInside(timeZoneStr)) {
        throw InvalidArgumentError("There is no time zone \"" + timeZoneStr + "\"");
    }
    // A zone's file ends in a line with its present rule, such as "CST-8", which counts the hours west of Greenwich.
    const std::string zone = Files::Read("/usr/share/zoneinfo/" + timeZoneStr);
    // The search starts before the closing line break, so it finds the break ahead of the last
    // line.
    const std::string rule = zone.substr(zone.rfind('\n', zone.size() - 2) + 1);
    std::smatch match;
    // The zone's name is either letters or a text in angle brackets, as in "<+08>-8", whose inner
    // digits must not be taken for the offset. Minutes are left out: "IST-5:30" gives 5.
    if (!std::regex_search(rule, match, std::regex(R"(^(?:<[^>]*>|[A-Za-z]+)([-+]?\d+))"))) {
        throw FormatError("The time zone \"" + timeZoneStr + "\" has no rule");
    }
    return -Parse<int>(match.str(1));
}

std::string ToTimeString(double time, int strType)
{
    constexpr int kMinute = 60;
    constexpr int kHour = 60 * kMinute;
    constexpr int kDay = 24 * kHour;

    // 90061.5 seconds make 1 day and a rest of 3661.5, hence 1 hour, 1 minute, 1 second and 500
    // ms, with 25 hours in all for the layouts that show no days.
    const int whole = ToInt(time);
    const int days = whole / kDay;
    const double rest = whole < kDay ? time : time - days * kDay;
    const int sec = ToInt(rest);
    const int ms = ToInt((rest - sec) * 1000);
    const int h = sec / kHour;
    const int m = sec % kHour / kMinute;
    const int s = sec % kMinute;
    const int allHours = days * 24 + h;

    switch (strType) {
    case kHoursToMilliseconds: return Format("{0:D2}:{1:D2}:{2:D2}.{3:D3}", allHours, m, s, ms);
    case kHoursToSeconds: return Format("{0:D2}:{1:D2}:{2:D2}", allHours, m, s);
    case kHoursToMinutes: return Format("{0:D2}:{1:D2}", allHours, m);
    case kMinutesToMilliseconds: return Format("{0:D2}:{1:D2}.{2:D3}", m, s, ms);
    case kMinutesToSeconds: return Format("{0:D2}:{1:D2}", m, s);
    case kSecondsToMilliseconds: return Format("{0:D2}.{1:D3}", s, ms);
    case kDaysToMinutes: return Format("{0}D :{1:D2}:{2:D2}", days, h, m);
    default: return {};
    }
}

} // namespace Vantor::TimeUtils
