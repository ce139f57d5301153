/*
 * Checks number formatting, pattern filling, parsing, UTF-8 handling and calendar arithmetic,
 * mainly through tables of input and expected text. Formatting and parsing are held to exact
 * results, so a change in rounding, sign or digit count shows up at once. Refusal takes two forms
 * here: the Parse and Format calls throw, while the TryParse calls return an empty optional.
 */
#include "Engine/Text/Format.h"
#include "Engine/Core/Error.h"
#include "Engine/Text/DateTime.h"
#include "Engine/Text/Utf8.h"

#include <gmock/gmock.h>

namespace Vantor {
namespace {

using namespace std::chrono_literals;

TEST(Format, WritesNumbers)
{
    // Floats show 7 significant digits and doubles 15, which is why 0.1f + 0.2f gives 0.3. Halves
    // round away from zero on the decimal value: 2.675 gives 2.68 although its binary form lies
    // just below the half. A result that rounds to zero drops its sign, so -0.004 gives 0.00.
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {
        {115.5f, "", "115.5"},
        {1200.0f, "", "1200"},
        {0.1f + 0.2f, "", "0.3"},
        {1.0 / 3, "", "0.333333333333333"},
        {-0.0, "", "0"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {12345678.0f, "", "1.234568E+07"},
        {std::numeric_limits<double>::infinity(), "F2", "Infinity"},
        {INT64_MIN, "", "-9223372036854775808"},
        {0, "", "0"},
        {-7, "D3", "-007"},
        {123, "D2", "123"},
        {uint8_t{10}, "x2", "0a"},
        {-1, "x2", "ffffffff"},
        {2.675, "F2", "2.68"},
        {-0.25f, "F1", "-0.3"},
        {-0.004, "F2", "0.00"},
        {0.005, "F2", "0.01"},
        {99.96, "F1", "100.0"},
        {50, "F2", "50.00"},
        {3.14159, "#00.00", "03.14"},
        {0.12345, "#0.00%", "12.35%"},
        {0.12345f, "#0.00%", "12.35%"},
        {0.0, "#00.000%", "00.000%"},
        {1.5, "0.##", "1.5"},
    };
    for (const auto& [value, format, text] : cases) {
        EXPECT_EQ(ToText(value, format), text) << format;
    }
}

TEST(Format, FillsPlacesAndRefusesBrokenPatterns)
{
    // Doubled braces stand for single ones, the braces inside an inserted argument are not
    // expanded again, and a surplus argument is ignored.
    EXPECT_EQ(Format("{1}:{0:D2} {{{1}}}", 5, "a{0}", "unused"), "a{0}:05 {a{0}}");
    // With 1.5 as the single argument, {1} is out of range and D2 fails because it needs an
    // integer.
    for (const char* pattern : {"{1}", "{", "}", "{0", "{-1}", "{}", "{0:D2}", "{0:F999999}", "{0:0.0.0}"}) {
        EXPECT_THROW(Format(pattern, 1.5), FormatError) << pattern;
    }
}

TEST(Format, ParsesOnlyWholeTextsThatFit)
{
    EXPECT_EQ(TryParse<int>(" +12\n"), 12);
    EXPECT_EQ(TryParse<double>("-1.5e2"), -150);
    // The last text is one more than the largest 32-bit int.
    for (const char* text : {"", " ", "-", "+-1", "12a", "1.0", "1 2", "2147483648"}) {
        EXPECT_EQ(TryParse<int>(text), std::nullopt) << text;
    }
    for (const char* text : {"1,5", "nan", "inf", "1e99"}) {
        EXPECT_THROW(Parse<float>(text), FormatError) << text;
    }
}

TEST(Utf8, CountsCharactersAndReplacesWhatIsMalformed)
{
    const std::string text = "aé飞😀";
    EXPECT_EQ(Utf8::Decode(text), U"aé飞😀");
    EXPECT_EQ(Utf8::Sanitize(text), text);
    EXPECT_EQ(Utf8::Prefix(text, 3), "aé飞");
    // The letter a counts 1 and the three others 2 each, whether or not GB2312 contains them: 1 +
    // 2 + 2 + 2 = 7.
    EXPECT_EQ(Utf8::Gb2312Length(text), 7u);

    // A sequence that breaks off after a valid start gives one replacement in total; one that is
    // already wrong by its second byte gives one for each byte.
    const std::pair<const char*, const char32_t*> malformed[] = {
        {"\xE9\xA3", U"\uFFFD"},                           // cut short
        {"\xE9\xA3z", U"\uFFFDz"},                         // the next character survives
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                     // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},           // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond the last character
    };
    for (const auto& [bytes, characters] : malformed) {
        EXPECT_EQ(Utf8::Decode(bytes), characters);
    }
}

TEST(DateTime, FollowsTheCalendarAndStaysInsideIt)
{
    EXPECT_EQ((DateTime(2024, 2, 28, 23, 30) + 1h).ToText(), "2024-02-29 00:30:00");
    EXPECT_EQ((DateTime() - 1ms).ToText("yyyy/M/d HH:mm:ss.fff"), "1969/12/31 23:59:59.999");
    // A default DateTime is 1 January 1970, a Thursday, so the count starts with Sunday as 0.
    EXPECT_EQ(DateTime().DayOfWeek(), 4);
    EXPECT_EQ(DateTime::TryParse("2026/1/31 18:05"), DateTime(2026, 1, 31, 18, 5));
    // Month 257 would turn into 1 if it were narrowed to eight bits before the range check.
    for (const char* text : {"", "2026-02-29", "2026-257-1", "2026-1-1 24:00", "2026-1-1 1:2:3:4", "today"}) {
        EXPECT_EQ(DateTime::TryParse(text), std::nullopt) << text;
    }
    EXPECT_THROW(DateTime(2026, 1, 1) + DateTime::Duration::max(), InvalidArgumentError);
}

} // namespace
} // namespace Vantor
