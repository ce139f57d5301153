/*
 * Turns protobuf messages into plain bytes and back. The readers all end in the FromBytes that
 * merges into a given message; it holds the range check, the parse and the EndInit call. The
 * others only make an empty message or drain a stream first.
 */
#include "HotfixFramework.Runtime/Network/ProtobufUtils.h"

#include "Engine/Core/Error.h"

#include <google/protobuf/message.h>

#include <istream>
#include <iterator>
#include <ostream>

namespace Vantor::ProtobufUtils {
namespace {

// The type must be one compiled into the program, as the generated factory makes no others.
std::unique_ptr<Message> Make(const MessageType& type)
{
    return std::unique_ptr<Message>(google::protobuf::MessageFactory::generated_factory()->GetPrototype(&type)->New());
}

} // namespace

std::string Serialize(const Message& message)
{
    return message.SerializeAsString();
}

void ToStream(const Message& message, std::ostream& stream)
{
    stream << Serialize(message);
}

std::unique_ptr<Message> FromBytes(const MessageType& type, std::string_view bytes, size_t index, size_t count)
{
    std::unique_ptr<Message> message = Make(type);
    FromBytes(*message, bytes, index, count);
    return message;
}

void FromBytes(Message& instance, std::string_view bytes, size_t index, size_t count)
{
    // Subtracting after the first test keeps the unsigned result from wrapping. With 10 bytes,
    // index 4 and count 7 throw, as only 6 are left.
    if (index > bytes.size() || count > bytes.size() - index) {
        throw InvalidArgumentError("The range of a message lies outside its bytes");
    }
    // Merging keeps fields already set in the instance and appends to repeated ones.
    if (!instance.MergeFromString(std::string(bytes.substr(index, count)))) {
        throw SerializationError("The bytes are no " + instance.GetTypeName());
    }
    if (auto* hook = dynamic_cast<ISupportInitialize*>(&instance)) {
        hook->EndInit();
    }
}

std::unique_ptr<Message> FromStream(const MessageType& type, std::istream& stream)
{
    std::unique_ptr<Message> message = Make(type);
    FromStream(*message, stream);
    return message;
}

void FromStream(Message& message, std::istream& stream)
{
    const std::string bytes(std::istreambuf_iterator<char>(stream), {});
    FromBytes(message, bytes, 0, bytes.size());
}

} // namespace Vantor::ProtobufUtils
