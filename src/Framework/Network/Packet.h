#pragma once

#include "Engine/Core/Object.h"

#include <memory>
#include <string>
#include <string_view>

namespace Vantor {

class NetworkChannel;

// One message of a channel. Received ones go back to the reference pool after their handler.
class Packet {
public:
    virtual ~Packet() = default;

    virtual int Id() const = 0;
    virtual void Clear() = 0;
};

class IPacketHeader {
public:
    virtual ~IPacketHeader() = default;

    // The length of the body that follows. With 0 or less the header is the whole packet.
    virtual int PacketLength() const = 0;
};

// Handles the received packets of one id. It is an Object so that the class registry can make it.
class IPacketHandler : public Object {
public:
    virtual int Id() const = 0;
    virtual void Handle(NetworkChannel& sender, const Packet& packet) = 0;
};

// A channel's protocol: how packets become bytes, and what a heartbeat is.
class INetworkChannelHelper {
public:
    virtual ~INetworkChannelHelper() = default;

    // Above 0.
    virtual int PacketHeaderLength() const = 0;

    virtual void Initialize(NetworkChannel& channel) = 0;
    virtual void Shutdown() = 0;
    virtual void PrepareForConnecting() = 0;
    // False if none was sent.
    virtual bool SendHeartBeat() = 0;

    // Appends the packet's frame to `destination`. False refuses the packet.
    virtual bool Serialize(std::shared_ptr<Packet> packet, std::string& destination) = 0;
    // A null header is an error of the channel, and a null packet is skipped. Text left in `customError` is fired as
    // a NetworkCustomErrorEventArgs.
    virtual std::shared_ptr<IPacketHeader> DeserializePacketHeader(std::string_view source,
                                                                   std::string& customError) = 0;
    virtual std::shared_ptr<Packet> DeserializePacket(std::shared_ptr<IPacketHeader> header, std::string_view source,
                                                      std::string& customError) = 0;
};

} // namespace Vantor
