/*
 * Writes the header of outgoing frames and splits incoming ones into header fields and body,
 * without copying the body.
 */
#include "HotfixBusiness/Net/GameFrame.h"

namespace Vantor::GameFrame {
namespace {

constexpr int kWordSize = 4;
constexpr int kMessageIdShift = 16;

int32_t TakeLittleEndian(std::string_view& bytes)
{
    uint32_t word = 0;
    // Starts at the last byte, the highest one: 01 02 00 00 gives 0x0201, which is 513. The caller
    // must ensure four bytes are left.
    for (int i = kWordSize - 1; i >= 0; --i) {
        word = word << 8 | static_cast<uint8_t>(bytes[i]);
    }
    bytes.remove_prefix(kWordSize);
    return static_cast<int32_t>(word);
}

} // namespace

std::array<char, 4> BigEndian(int32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

void AppendRequestHeader(std::string& frame, int messageId, int rpcId, int bodyLength)
{
    for (const int word : {bodyLength + kWordSize, messageId << kMessageIdShift, rpcId}) {
        frame.append(BigEndian(word).data(), kWordSize);
    }
}

std::optional<ServerPacket> ReadServerPacket(std::string_view frame)
{
    if (frame.size() < kServerHeaderLength) {
        return std::nullopt;
    }
    ServerPacket packet;
    const int length = TakeLittleEndian(frame);
    packet.messageId = TakeLittleEndian(frame) >> kMessageIdShift;
    packet.rpcId = TakeLittleEndian(frame);
    packet.status = TakeLittleEndian(frame);
    // A bad length leaves the body unset but keeps the ids and the status. Length 0 gives an empty
    // body, not none.
    if (length >= 0 && length <= kLongestBody && length <= std::ssize(frame)) {
        packet.body = frame.substr(0, length);
    }
    return packet;
}

} // namespace Vantor::GameFrame
