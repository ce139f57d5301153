#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace google::protobuf {
class Descriptor;
class Message;
} // namespace google::protobuf

// Messages as bytes and back. Bytes that are no such message throw a SerializationError.
namespace Vantor::ProtobufUtils {

using Message = google::protobuf::Message;
using MessageType = google::protobuf::Descriptor;

// A message that wants to know when it has been read.
class ISupportInitialize {
public:
    virtual void EndInit() = 0;

protected:
    ~ISupportInitialize() = default;
};

std::string Serialize(const Message& message);
void ToStream(const Message& message, std::ostream& stream);

// These make a message of a type, or merge into a given one. A stream is read from its position to its end.
std::unique_ptr<Message> FromBytes(const MessageType& type, std::string_view bytes, size_t index, size_t count);
void FromBytes(Message& instance, std::string_view bytes, size_t index, size_t count);
std::unique_ptr<Message> FromStream(const MessageType& type, std::istream& stream);
void FromStream(Message& message, std::istream& stream);

template <typename T>
T Deserialize(std::string_view bytes)
{
    T message;
    FromBytes(message, bytes, 0, bytes.size());
    return message;
}

// The command and the sub-command of a merged number.
constexpr int GetHighOrder(int cmdMerge)
{
    return cmdMerge >> 16;
}

constexpr int GetLowOrder(int cmdMerge)
{
    return cmdMerge & 0xFFFF;
}

} // namespace Vantor::ProtobufUtils
