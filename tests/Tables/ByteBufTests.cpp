/*
 * Checks how ByteBuf decodes integers, fixed-width values and strings, and how it refuses input
 * that ends too early. The tests hand pairs of hex text and expected value to ExpectReads, which
 * reads each one whole and then cut short.
 */
#include "Tables/TableFiles.h"

#include <gmock/gmock.h>

namespace Vantor {
namespace {

// The whole input must be used up by the read. Without its last byte the same read must throw, and
// leave the index at 0 so that nothing is half consumed.
template <class T>
void ExpectReads(T (ByteBuf::*read)(), const std::vector<std::pair<std::string, T>>& cases)
{
    for (const auto& [hex, value] : cases) {
        SCOPED_TRACE(hex);
        std::string bytes = Hex(hex);
        ByteBuf whole(bytes);
        EXPECT_EQ((whole.*read)(), value);
        EXPECT_EQ(whole.Size(), 0);

        bytes.pop_back();
        ByteBuf cut(bytes);
        EXPECT_THROW((cut.*read)(), SerializationError);
        // A string is exempt, as its size may already be read when its text proves too short.
        if (!std::is_same_v<T, std::string>) {
            EXPECT_EQ(cut.ReaderIndex(), 0);
        }
    }
}

TEST(ByteBuf, ReadsEveryLengthOfInt)
{
    // The leading one bits of the first byte tell how many bytes follow, and its remaining bits
    // are the highest of the value: 81 2C is 1 * 256 + 44 = 300. Longer forms than needed are
    // accepted, and in the five-byte form the low half of the first byte is ignored.
    ExpectReads(&ByteBuf::ReadInt, {{"00", 0},
                                    {"7F", 127},
                                    {"80 80", 128},
                                    {"81 2C", 300},
                                    {"BF FF", 16383},
                                    {"C0 40 00", 16384},
                                    {"DF FF FF", 2097151},
                                    {"E0 20 00 00", 2097152},
                                    {"EF FF FF FF", 268435455},
                                    {"F0 10 00 00 00", 268435456},
                                    {"F0 FF FF FF FF", -1},
                                    {"80 05", 5},
                                    {"F7 00 00 00 05", 5},
                                    {"FF 00 00 00 05", 5}});
}

TEST(ByteBuf, ReadsEveryLengthOfLong)
{
    // Here the low bits of F7 do count: 7 * 2^32 + 5 = 30064771077, where ReadInt gives 5 for the
    // same bytes.
    ExpectReads(&ByteBuf::ReadLong, {{"81 2C", 300},
                                     {"F7 00 00 00 05", 30064771077},
                                     {"F7 FF FF FF FF", 34359738367},
                                     {"F8 08 00 00 00 00", 34359738368},
                                     {"FD 00 00 00 00 00 01", 281474976710657},
                                     {"FE 02 00 00 00 00 00 00", 562949953421312},
                                     {"FF 01 00 00 00 00 00 00 00", 72057594037927936},
                                     {"FF FF FF FF FF FF FF FF FF", -1}});
}

TEST(ByteBuf, ReadsFixedWidthValues)
{
    ExpectReads(&ByteBuf::ReadFloat, {{"00 00 C0 3F", 1.5f}});
    ExpectReads(&ByteBuf::ReadDouble, {{"00 00 00 00 00 00 F8 3F", 1.5}});
    // Any byte but zero should read as true, hence 02.
    ExpectReads(&ByteBuf::ReadBool, {{"00", false}, {"02", true}});
}

TEST(ByteBuf, ReadsStringsAndReplacesMalformedText)
{
    // The size counts bytes, not characters, and a negative one gives an empty string. A sequence
    // that breaks off becomes one replacement character, while bytes that can never form a
    // character are replaced one by one.
    ExpectReads(&ByteBuf::ReadString, {{"03 61 62 63", "abc"},
                                       {"00", ""},
                                       {"F0 80 00 00 00", ""},
                                       {"09 C3 A9 E8 88 B9 F0 9F 8C A4", "é船🌤"},
                                       {"03 61 FF 62", "a\uFFFDb"},
                                       {"03 E8 88 61", "\uFFFDa"},
                                       {"02 E8 88", "\uFFFD"},
                                       {"02 C0 80", "\uFFFD\uFFFD"},
                                       {"03 ED A0 80", "\uFFFD\uFFFD\uFFFD"},
                                       {"02 F4 90", "\uFFFD\uFFFD"}});
}

TEST(ByteBuf, RefusesAStringWhoseSizeWouldOverflowTheIndex)
{
    // The size is 2147483647, so adding it to index 5 would pass the largest int. The index stays
    // behind the size.
    ByteBuf buf(Hex("F0 7F FF FF FF 61"));
    EXPECT_THROW(buf.ReadString(), SerializationError);
    EXPECT_EQ(buf.ReaderIndex(), 5);
}

} // namespace
} // namespace Vantor
