/*
 * Turns raw frames into requests and packets into raw frames, one header word at a time.
 */
#include "server/Rules/Packet.h"

namespace Vantor::Server {
namespace {

constexpr size_t kWordSize = 4;
constexpr int kIdShift = 16;

uint32_t BigEndianWord(std::string_view frame, size_t index)
{
    uint32_t word = 0;
    for (const char byte : frame.substr(index * kWordSize, kWordSize)) {
        // Without the cast, a byte from 0x80 up could be sign-extended where char is signed and
        // overwrite the bytes already read.
        word = word << 8 | static_cast<uint8_t>(byte);
    }
    return word;
}

} // namespace

// The two directions differ: requests are big-endian and count one word of the header into their length.
std::optional<Request> DecodeRequest(std::string_view frame)
{
    if (frame.size() < kRequestHeaderSize) {
        return std::nullopt;
    }
    const std::string_view body = frame.substr(kRequestHeaderSize);
    // The length must match exactly: a body of 10 bytes has to announce 14.
    if (body.size() > kMaxBodySize || BigEndianWord(frame, 0) != body.size() + kWordSize) {
        return std::nullopt;
    }
    return Request{static_cast<int>(BigEndianWord(frame, 1) >> kIdShift), BigEndianWord(frame, 2), std::string(body)};
}

std::string EncodePacket(const Packet& packet)
{
    std::string frame;
    for (const uint32_t word : {static_cast<uint32_t>(packet.body.size()), static_cast<uint32_t>(packet.id) << kIdShift,
                                packet.requestId, static_cast<uint32_t>(packet.status)}) {
        for (size_t i = 0; i < kWordSize; ++i) {
            // The low byte goes first, so a body size of 258 is written as 2, 1, 0, 0.
            frame += static_cast<char>(word >> (8 * i));
        }
    }
    return frame + packet.body;
}

} // namespace Vantor::Server
