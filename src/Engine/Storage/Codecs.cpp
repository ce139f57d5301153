/*
 * Wraps zlib and OpenSSL in functions that take and return bytes as strings. Raw and Writable
 * convert the pointers for the libraries, and ToHex makes the MD5 and GUID texts. Failures throw,
 * except in VerifyEd25519, where every failure counts as an invalid signature. The functions share
 * no state of their own and need no order of calls.
 */
#include "Engine/Storage/Codecs.h"

#include "Engine/Core/Error.h"
#include "Engine/Text/Strings.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <memory>

namespace Vantor {
namespace {

const unsigned char* Raw(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Writable(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

} // namespace

uint32_t Crc32(std::string_view bytes)
{
    // The crc32_z form takes the length as a size_t, so a long input is not cut to zlib's narrower
    // uInt.
    return static_cast<uint32_t>(crc32_z(0, Raw(bytes), bytes.size()));
}

std::string Crc32Text(std::string_view bytes)
{
    // Zero padding keeps the text at 8 digits: 0x1a becomes "0000001a".
    return fmt::format("{:08x}", Crc32(bytes));
}

std::string Md5Text(std::string_view bytes)
{
    std::string digest(EVP_MD_get_size(EVP_md5()), '\0');
    if (EVP_Digest(bytes.data(), bytes.size(), Writable(digest), nullptr, EVP_md5(), nullptr) != 1) {
        throw Error("MD5 is not available");
    }
    return ToHex(digest);
}

std::string Compress(std::string_view bytes)
{
    // The bound is the worst case, so compress cannot run out of room. It then overwrites the
    // length with the size really used, to which the string is cut.
    uLongf length = compressBound(bytes.size());
    std::string compressed(length, '\0');
    if (compress(Writable(compressed), &length, Raw(bytes), bytes.size()) != Z_OK) {
        throw Error("There is too little memory to compress");
    }
    compressed.resize(length);
    return compressed;
}

std::string Decompress(std::string_view compressed, size_t length)
{
    // No stream grows by more, so a false length is refused before memory is taken for it.
    constexpr size_t kHighestRatio = 1032;
    // Dividing the length avoids the overflow that multiplying the size could cause. For 10
    // compressed bytes, lengths up to 11351 pass.
    if (length / kHighestRatio <= compressed.size()) {
        // The spare byte exposes a stream that holds more than the expected length, and gives zlib
        // a buffer even when that length is 0.
        uLongf produced = length + 1;
        std::string bytes(produced, '\0');
        if (uncompress(Writable(bytes), &produced, Raw(compressed), compressed.size()) == Z_OK && produced == length) {
            bytes.resize(length);
            return bytes;
        }
    }
    throw SerializationError(fmt::format("The data does not decompress to {} bytes", length));
}

bool VerifyEd25519(std::string_view bytes, std::string_view signature, std::string_view publicKey)
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, Raw(publicKey), publicKey.size()), EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Ed25519 does its own hashing, so no digest is named. EVP_DigestVerify gives 0 for a mismatch
    // and may give a negative number for other errors, so only 1 counts.
    const bool isValid =
        key && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
        EVP_DigestVerify(context.get(), Raw(signature), signature.size(), Raw(bytes), bytes.size()) == 1;
    // OpenSSL keeps errors in a queue for each thread; entries left there could be taken for the
    // failure of a later call.
    ERR_clear_error();
    return isValid;
}

std::string NewGuid()
{
    std::string bytes(16, '\0');
    if (RAND_bytes(Writable(bytes), static_cast<int>(bytes.size())) != 1) {
        throw Error("The secure random source is not available");
    }
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40); // version 4: random
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80); // the standard variant
    std::string guid = ToHex(bytes);
    // The positions are those in the finished text, so the hyphens must go in from left to right.
    for (const size_t hyphen : {8, 13, 18, 23}) {
        guid.insert(hyphen, 1, '-');
    }
    return guid;
}

} // namespace Vantor
