#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The bytes of the game connection. The two directions differ in header length and byte order.
namespace Vantor::GameFrame {

constexpr int kLongestBody = 1 << 20;
constexpr int kServerHeaderLength = 16;
constexpr int kStatusSuccess = 1;

struct ServerPacket {
    int messageId = 0;
    int rpcId = 0;
    int status = 0;
    // Lies inside the frame. None when the header gives a length that cannot be.
    std::optional<std::string_view> body;
};

std::array<char, 4> BigEndian(int32_t value);

// Big-endian words: the body's length plus 4, the message id in the upper half, the request id.
void AppendRequestHeader(std::string& frame, int messageId, int rpcId, int bodyLength);

// Little-endian words: the body's length, the message id in the upper half, the request id, the status.
// None for a frame that is shorter than that.
std::optional<ServerPacket> ReadServerPacket(std::string_view frame);

} // namespace Vantor::GameFrame
