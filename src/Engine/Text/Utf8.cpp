/*
 * Converts between UTF-8 and code points. Whatever decodes, counts or cuts a text steps through it
 * with TakeFirst, so all agree on where a character ends and how malformed bytes count. Append
 * writes valid code points only, so decoding and encoding again makes any bytes well-formed.
 */
#include "Engine/Text/Utf8.h"

namespace Vantor {
namespace {

constexpr char32_t kFirstNonAscii = 0x80;
constexpr int kBitsPerTrailByte = 6;
constexpr unsigned kTrailMark = 0x80;
constexpr unsigned kTrailMask = 0x3F;

void Append(std::string& text, char32_t character)
{
    // Surrogates and values above U+10FFFF have no form in UTF-8.
    if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) {
        character = Utf8::kReplacement;
    }
    constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    // U+20AC needs two trail bytes: the lead is 0xE0 | 0x2 = 0xE2, and 0x82 and 0xAC follow.
    int trailBytes = (character >= kFirstNonAscii) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(kLeadMarks[trailBytes] | character >> (kBitsPerTrailByte * trailBytes));
    while (trailBytes-- > 0) {
        text += static_cast<char>(kTrailMark | (character >> (kBitsPerTrailByte * trailBytes) & kTrailMask));
    }
}

} // namespace

char32_t Utf8::TakeFirst(std::string_view& text)
{
    // Throws std::out_of_range if the text is empty.
    const auto lead = static_cast<unsigned char>(text.at(0));
    text.remove_prefix(1);
    if (lead < kFirstNonAscii) {
        return lead;
    }
    // These are stray trail bytes, leads of overlong forms, or leads beyond U+10FFFF. Just the one
    // byte is consumed.
    if (lead < 0xC2 || lead > 0xF4) {
        return kReplacement;
    }
    const int trailBytes = 1 + (lead >= 0xE0) + (lead >= 0xF0);
    // Keeps the lead's own bits: with two trail bytes the mask is 0x3F >> 2 = 0x0F.
    char32_t character = lead & (kTrailMask >> trailBytes);
    // The range of the second byte rules out overlong forms, surrogates and what lies beyond U+10FFFF.
    unsigned lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    for (int i = 0; i < trailBytes; ++i) {
        // At the end of the text, 0 lies outside every range, so a character cut short becomes one
        // replacement.
        const unsigned trail = text.empty() ? 0 : static_cast<unsigned char>(text.front());
        if (trail < lowest || trail > highest) {
            // The unfitting byte stays in the text, since it may begin a character: 0xE2 0x41
            // reads as U+FFFD and then "A".
            return kReplacement;
        }
        character = character << kBitsPerTrailByte | (trail & kTrailMask);
        text.remove_prefix(1);
        lowest = kTrailMark;
        highest = kTrailMark | kTrailMask;
    }
    return character;
}

std::u32string Utf8::Decode(std::string_view text)
{
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeFirst(text);
    }
    return characters;
}

std::string Utf8::Encode(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters) {
        Append(text, character);
    }
    return text;
}

std::string Utf8::Sanitize(std::string_view bytes)
{
    return Encode(Decode(bytes));
}

std::string_view Utf8::WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

size_t Utf8::Length(std::string_view text)
{
    return Decode(text).size();
}

std::string_view Utf8::Prefix(std::string_view text, size_t characters)
{
    std::string_view rest = text;
    for (; characters > 0 && !rest.empty(); --characters) {
        TakeFirst(rest);
    }
    // What was not consumed is cut off, so no character is split, and a count beyond the end gives
    // the whole text.
    return text.substr(0, text.size() - rest.size());
}

size_t Utf8::Gb2312Length(std::string_view text)
{
    size_t length = 0;
    while (!text.empty()) {
        length += TakeFirst(text) < kFirstNonAscii ? 1 : 2;
    }
    return length;
}

} // namespace Vantor
