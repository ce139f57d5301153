// The frames of both directions, against bytes written out by hand.
#include "server/Rules/Packet.h"

#include <gtest/gtest.h>

namespace Vantor::Server {
namespace {

using namespace std::string_literals;

TEST(Packet, RequestsAreBigEndianAndCountTheirIdWordIntoTheirLength)
{
    // Length 2 + 4, id 10011 above the lower 16 bits, request id 0x01020304, then the body.
    const auto request = DecodeRequest("\0\0\0\x06\x27\x1b\0\0\x01\x02\x03\x04\x08\x01"s);
    // The s suffix on the literals is essential: without it each would end at its first zero byte.
    // The id is 0x271b.
    ASSERT_TRUE(request);
    EXPECT_EQ(request->id, 10011);
    EXPECT_EQ(request->requestId, 0x01020304u);
    EXPECT_EQ(request->body, "\x08\x01"s);

    // Four is the smallest length, for a request without a body.
    const auto empty = DecodeRequest("\0\0\0\x04\x27\x1b\0\0\0\0\0\x07"s);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->requestId, 7u);
    EXPECT_EQ(empty->body, "");

    // The length 0x100005 agrees with the oversized body, so the size alone is wrong here.
    const std::string tooLong = "\0\x10\0\x05\x27\x1b\0\0\0\0\0\x01"s + std::string(kMaxBodySize + 1, 'x');
    // In order: nothing at all, a header one byte short, a body byte too many, one too few, and
    // two impossible lengths.
    for (const std::string& frame : {""s, "\0\0\0\x04\x27\x1b\0\0\0\0\0"s, "\0\0\0\x04\x27\x1b\0\0\0\0\0\x01\x08"s,
                                     "\0\0\0\x06\x27\x1b\0\0\0\0\0\x01\x08"s, "\xff\xff\xff\xff\x27\x1b\0\0\0\0\0\x01"s,
                                     "\0\0\0\0\x27\x1b\0\0\0\0\0\x01"s, tooLong}) {
        EXPECT_FALSE(DecodeRequest(frame)) << frame.size();
    }
}

TEST(Packet, ServerPacketsAreLittleEndianWithTheBodysOwnLengthAndAStatus)
{
    EXPECT_EQ(EncodePacket({10012, 0x01020304, Status::Ok, "\x08\x01"s}),
              "\x02\0\0\0\0\0\x1c\x27\x04\x03\x02\x01\x01\0\0\0\x08\x01"s);
    // The reply takes the next id, 10002, keeps request number 9 and drops the request's body.
    EXPECT_EQ(EncodePacket(ReplyTo({10001, 9, "ignored"}, Status::BadRequest)),
              "\0\0\0\0\0\0\x12\x27\x09\0\0\0\x02\0\0\0"s);
}

} // namespace
} // namespace Vantor::Server
