#pragma once

#include "Server/Wire.h"
#include "server/Front/GameServer.h"

namespace Vantor::Server {

// A client's end of a connection within the process.
struct Inbox final : Connection {
    void Send(std::string frame) override { packets.push_back(ReadPacket(frame)); }
    void Close() override { isOpen = false; }
    void Drop() override { isOpen = false; }

    std::vector<Packet> packets;
    bool isOpen = true;
};

// A game server without sockets or files, with one client connected and a clock that is set by hand.
struct LocalGame {
    static constexpr int64_t kStart = 1000 * kSecondsPerDay + 10 * kSecondsPerHour;

    explicit LocalGame(const cfg::Tables& tables) : world{.tables = tables} {}

    // What the server sends in answer.
    std::vector<Packet> Send(const std::string& frame)
    {
        game.Receive(connection, frame);
        return std::exchange(inbox.packets, {});
    }

    int64_t now = kStart;
    World world;
    Store store{":memory:"};
    GameServer game{world, store, [this] { return now; }};
    Inbox inbox;
    int connection = game.Connect(inbox);
};

// An empty message of the class that travels under an id; null for an id without one.
inline std::unique_ptr<google::protobuf::Message> NewMessage(int id)
{
    std::string name = talvenor::MID_IsValid(id) ? talvenor::MID_Name(id) : "";
    name += name.ends_with("Req") ? "uest" : "ponse";
    for (const char* package : {"", "talvenor."}) {
        if (const auto* type =
                google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(package + name)) {
            return std::unique_ptr<google::protobuf::Message>(
                google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
        }
    }
    return nullptr;
}

} // namespace Vantor::Server
