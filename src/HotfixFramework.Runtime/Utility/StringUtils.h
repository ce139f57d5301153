#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Text/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Parsing, splitting and checking of texts. No parse fails: it falls back to 0 or to the given default.
namespace Vantor::StringUtils {

int ToInt(std::string_view value);
int64_t ToLong(std::string_view value);
float ToFloat(std::string_view value);
double ToDouble(std::string_view value);
int16_t ToShort(std::string_view value);

// The non-empty pieces between the separators; none when there is no separator to split at.
std::vector<int> ToInts(std::string_view value, std::string_view strSplit, int defValue = 0);
std::vector<int64_t> ToLongs(std::string_view value, std::string_view strSplit, int64_t defValue = 0);
std::vector<float> ToFloats(std::string_view value, std::string_view strSplit, float defValue = 0);
std::vector<double> ToDoubles(std::string_view value, std::string_view strSplit, double defValue = 0);
std::vector<int16_t> ToShorts(std::string_view value, std::string_view strSplit, int16_t defValue = 0);
std::vector<std::string> ToStrings(std::string_view value, std::string_view strSplit);

std::vector<std::string> SplitRemoveEmpty(std::string_view value, std::string_view strSplit);
// Splits at a regular expression in which "." stands for itself. Empty pieces are kept.
std::vector<std::string> SplitString(const std::string& value, const std::string& strSplit);

inline bool IsNullOrEmpty(std::string_view value)
{
    return value.empty();
}
std::string Replace(std::string_view value, std::string_view oldchar, std::string_view newchar);

// Remove, and look for, the characters that have a meaning in queries and markup.
std::string ReplaceBadChar(std::string_view value);
bool ChkBadChar(std::string_view value);

// A strict parse: only digits after an optional "-", and at most 1999999999.
int StrToInt(std::string_view strValue, int defValue = -1);
bool IsNumber(const std::string& value);
DateTime StrToDateTime(std::string_view strValue, DateTime defValue);

bool IsValidEmail(const std::string& value);
bool IsURL(const std::string& value);
bool IsPhoneNumber(const std::string& value);
bool IsIdentityNumber(const std::string& value);

// These change the first character only.
std::string ToLowerCase(std::string value);
std::string ToUpperFirst(std::string value);
std::string ToToLowerFirst(std::string value);

int ToEnum(const EnumTable& table, std::string_view str);

// The member with that name in any case, or with that number; else the value 0.
template <NamedEnum T>
T ToEnum(std::string_view str)
{
    return static_cast<T>(ToEnum(EnumTable::Of<T>(), str));
}

} // namespace Vantor::StringUtils
