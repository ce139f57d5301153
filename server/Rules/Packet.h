#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/Rules/Status.h"

namespace Vantor::Server {

constexpr size_t kRequestHeaderSize = 12;
constexpr size_t kMaxBodySize = 1 << 20;

// What a client sends.
struct Request {
    int id = 0;
    uint32_t requestId = 0;
    std::string body;
};

// What the server sends. A push has request id 0.
struct Packet {
    int id = 0;
    uint32_t requestId = 0;
    Status status = Status::Ok;
    std::string body;
};

inline Packet ReplyTo(const Request& request, Status status, std::string body = {})
{
    return {request.id + 1, request.requestId, status, std::move(body)};
}

// Nothing when the frame is not exactly one request.
std::optional<Request> DecodeRequest(std::string_view frame);

std::string EncodePacket(const Packet& packet);

} // namespace Vantor::Server
