#pragma once

#include "Engine/Text/DateTime.h"

#include <cstdint>
#include <string>

// Unix timestamps in a zone of whole hours, and the countdown texts of the forms.
namespace Vantor::TimeUtils {

DateTime TimeStamp2DateTime(int64_t timeStamp, int timeZone, bool isSecond = true);
int64_t DateTime2TimeStamp(DateTime now, int timeZone, bool getSecond = true);

// The whole hours by which the standard time of a zone such as "Asia/Shanghai" lies ahead of UTC. Throws at an
// unknown zone.
int GetTimeZone(const std::string& timeZoneStr);

// The layouts of ToTimeString. Those that start with minutes or seconds drop the hours.
constexpr int kHoursToMilliseconds = 1;   // 25:01:01.500
constexpr int kHoursToSeconds = 2;        // 25:01:01
constexpr int kHoursToMinutes = 3;        // 25:01
constexpr int kMinutesToMilliseconds = 4; // 01:01.500
constexpr int kMinutesToSeconds = 5;      // 01:01
constexpr int kSecondsToMilliseconds = 6; // 01.500
constexpr int kDaysToMinutes = 7;         // 1D :01:01

// `time` is in seconds. Any other layout gives an empty text.
std::string ToTimeString(double time, int strType);

} // namespace Vantor::TimeUtils
