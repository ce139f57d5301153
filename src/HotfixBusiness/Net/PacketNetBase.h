#pragma once

#include "Engine/Core/UserData.h"
#include "Messages/Mid.pb.h"

#include <memory>
#include <string>

namespace google::protobuf {
class Message;
}

namespace Vantor {

using MID = talvenor::MID;
using NetMessage = google::protobuf::Message;

// A reply or a push, with the request that it answers. It may be copied and kept.
class PacketNetBase {
public:
    // The body, parsed at the first call. Null for an id that has no message class, or one other than T.
    // Throws a SerializationError when the bytes are no such message.
    template <typename T = NetMessage>
    const T* GetMsg() const
    {
        if (!m_pMessage && Data) {
            Parse(*Data, Length);
        }
        return dynamic_cast<const T*>(m_pMessage.get());
    }

    // The request that this packet answers. Null for a push, and for a request of another class than T.
    template <typename T = NetMessage>
    const T* GetSendMsg() const
    {
        return dynamic_cast<const T*>(m_sMessage.get());
    }

    // False for a negative length or an id that has no message class.
    bool Parse(std::string_view bytes, int length) const;
    void SetSendMsg(std::shared_ptr<const NetMessage> request) { m_sMessage = std::move(request); }
    void SetCode(int code) { m_nCode = code; }

    MID Code = MID::None;
    std::shared_ptr<const std::string> Data; // begins with the body
    int Length = 0;
    // What the caller of Request wanted back with the reply; empty for a push.
    UserData Context;

private:
    int m_nCode = 0;
    std::shared_ptr<const NetMessage> m_sMessage;
    mutable std::shared_ptr<const NetMessage> m_pMessage;
};

namespace PacketBuilder {

// The first `nLenth` bytes as the message class of id `code`; null when the id is not one of a reply or a push.
// Throws a SerializationError when they are no such message.
std::shared_ptr<NetMessage> newBuilder(int code, std::string_view pDatas, int nLenth);

} // namespace PacketBuilder
} // namespace Vantor
