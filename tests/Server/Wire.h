/*
 * Builds the frames that a test client sends and takes apart those it receives. The two directions
 * differ: requests have a 12-byte header in network byte order, answers a 16-byte one in
 * little-endian order that adds a status. Bodies are protobuf messages, which Body parses after
 * ReadPacket has checked the length.
 */
#pragma once

// The client's side of the framing, written apart from the server's so that a shared mistake cannot hide.

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include <arpa/inet.h>

#include "Messages/Mid.pb.h"
#include "Messages/game/HallLoginMessage.pb.h"
#include "server/Rules/Packet.h"

namespace Vantor::Server {

inline std::string RequestFrame(int id, uint32_t requestId, const std::string& body = {})
{
    // The length leaves out itself and the id's word: a body of 3 bytes gives 7 in a frame of 15.
    const uint32_t header[] = {htonl(body.size() + 4), htonl(static_cast<uint32_t>(id) << 16), htonl(requestId)};
    return std::string(reinterpret_cast<const char*>(header), sizeof header) + body;
}

inline std::string LoginFrame(const std::string& account, uint32_t requestId = 1)
{
    talvenor::LoginRequest login;
    login.set_account(account);
    return RequestFrame(talvenor::LoginReq, requestId, login.SerializeAsString());
}

inline Packet ReadPacket(const std::string& frame)
{
    uint32_t header[4] = {};
    std::memcpy(header, frame.data(), std::min(frame.size(), sizeof header));
    // This length counts the body alone. A frame shorter than the header fails here too, as the
    // sum is at least 16.
    if (frame.size() != sizeof header + le32toh(header[0])) {
        throw std::runtime_error("a frame's length is wrong");
    }
    return {static_cast<int>(le32toh(header[1]) >> 16), le32toh(header[2]), static_cast<Status>(le32toh(header[3])),
            frame.substr(sizeof header)};
}

template <class Message>
Message Body(const Packet& packet)
{
    Message message;
    if (!message.ParseFromString(packet.body)) {
        throw std::runtime_error("a body does not parse");
    }
    return message;
}

} // namespace Vantor::Server
