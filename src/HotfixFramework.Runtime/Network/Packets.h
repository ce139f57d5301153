#pragma once

#include "Framework/Network/Packet.h"

// The packets of the TCP channels. On the stream each is a big-endian length and an ExternalMessage of that length.
namespace Vantor {

enum class PacketType { ClientToServer = 1, ServerToClient = 2 };

// It is an Object so that the class registry can list its kinds.
class PacketBase : public Packet, public Object {
public:
    virtual PacketType GetPacketType() const = 0;
    void Clear() override { Close(); }
    void Close() {}

    std::string protoBody;
};

class CSPacketBase : public PacketBase {
public:
    PacketType GetPacketType() const final { return PacketType::ClientToServer; }
};

class SCPacketBase : public PacketBase {
public:
    PacketType GetPacketType() const final { return PacketType::ServerToClient; }
};

class CSProtoPacket final : public CSPacketBase {
public:
    int Id() const override { return 1; }
};

class SCProtoPacket final : public SCPacketBase {
public:
    static constexpr int kId = 2;

    int Id() const override { return kId; }
};

struct Packets {};

class PacketHeader final : public IPacketHeader {
public:
    int PacketLength() const override { return m_PacketLength; }
    void SetPacketLength(int length) { m_PacketLength = length; }
    bool IsValid() const { return m_PacketLength >= 0; }
    void Clear() { m_PacketLength = 0; }

    int16_t Id = 0;

private:
    int m_PacketLength = 0;
};

// Every registered class of this module that derives from it serves every channel.
class PacketHandlerBase : public IPacketHandler {};

// Opens the envelopes that arrive, and hands their payloads to the messenger.
class SCHeartBeatHandler final : public PacketHandlerBase {
public:
    int Id() const override { return SCProtoPacket::kId; }
    void Handle(NetworkChannel& sender, const Packet& packet) override;
};

} // namespace Vantor
