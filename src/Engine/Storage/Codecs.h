#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Checksums, compression, signatures and unique ids. Bytes are held in strings.

namespace Vantor {

// The CRC-32 of IEEE 802.3; as a text, 8 lower-case hexadecimal digits.
uint32_t Crc32(std::string_view bytes);
std::string Crc32Text(std::string_view bytes);

// 32 lower-case hexadecimal digits.
std::string Md5Text(std::string_view bytes);

// The zlib format. Decompress throws a SerializationError unless the result has exactly that length.
std::string Compress(std::string_view bytes);
std::string Decompress(std::string_view compressed, size_t length);

// Takes the raw signature (64 bytes) and public key (32 bytes). Malformed ones verify nothing.
bool VerifyEd25519(std::string_view bytes, std::string_view signature, std::string_view publicKey);

// A random GUID from the system's secure source, in its 36-character form.
std::string NewGuid();

} // namespace Vantor
