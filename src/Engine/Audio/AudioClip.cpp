/*
 * Works out how long an MP3 file plays by walking its frame headers, without decoding any sound.
 * Load reads the whole file, steps over a leading tag, and adds up frame lengths until the
 * remaining bytes no longer begin with a whole frame. Whatever follows that point is ignored, and
 * a file without one whole frame is refused.
 */
#include "Engine/Audio/Audio.h"

#include <array>

namespace Vantor {
namespace {

struct Mp3Frame {
    size_t bytes;
    Seconds length;
};

// Reads the header of a layer III frame, if the bytes begin with one.
std::optional<Mp3Frame> ReadFrame(std::string_view bytes)
{
    constexpr int kMpeg1 = 3;
    constexpr std::array kMpeg1Kilobits = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array kMpeg2Kilobits = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    constexpr int kSampleRates[4][4] = {{11025, 12000, 8000}, {}, {22050, 24000, 16000}, {44100, 48000, 32000}};

    const auto byte = [bytes](size_t index) { return static_cast<unsigned char>(bytes[index]); };
    // The first eleven bits must all be set, and the two layer bits must be 01, which means layer
    // III: 0xE0 | 0x02 gives 0xE2.
    if (bytes.size() < 4 || byte(0) != 0xFF || (byte(1) & 0xE6) != 0xE2) {
        return std::nullopt;
    }
    const int version = byte(1) >> 3 & 3;
    const int bitRate = 1000 * (version == kMpeg1 ? kMpeg1Kilobits : kMpeg2Kilobits)[byte(2) >> 4];
    const int sampleRate = kSampleRates[version][byte(2) >> 2 & 3];
    // The zeros in the tables end here. They would otherwise divide by zero, or give a frame of no
    // bytes that Load could never step past.
    if (bitRate == 0 || sampleRate == 0) {
        return std::nullopt;
    }
    const int samples = version == kMpeg1 ? 1152 : 576;
    const int padding = byte(2) >> 1 & 1;
    // At 128 kilobits and 44100 Hz, 144 * 128000 / 44100 gives 417 bytes, or 418 with padding,
    // lasting about 26 ms.
    return Mp3Frame{static_cast<size_t>(samples / 8 * bitRate / sampleRate + padding), Seconds(samples) / sampleRate};
}

// The length of the ID3 tag that may stand before the frames.
size_t TagLength(std::string_view bytes)
{
    constexpr size_t kHeaderLength = 10;
    if (bytes.size() < kHeaderLength || !bytes.starts_with("ID3")) {
        return 0;
    }
    size_t length = 0;
    for (const char sevenBits : bytes.substr(6, 4)) {
        // Seven bits a byte, highest first: 0, 0, 2, 1 gives 2 * 128 + 1 = 257.
        length = length << 7 | (sevenBits & 0x7F);
    }
    return kHeaderLength + length;
}

} // namespace

// The frames are only counted here, which needs no decoder and no sound device.
std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path)
{
    auto clip = std::make_shared<AudioClip>();
    clip->m_Path = path;
    clip->m_Bytes = Assets::ReadBytes(path);
    std::string_view rest = clip->m_Bytes;
    rest.remove_prefix(std::min(TagLength(rest), rest.size()));
    for (auto frame = ReadFrame(rest); frame && frame->bytes <= rest.size(); frame = ReadFrame(rest)) {
        clip->m_Length += frame->length;
        rest.remove_prefix(frame->bytes);
    }
    if (clip->m_Length <= 0s) {
        throw SerializationError(path + " is no MP3 file");
    }
    return clip;
}

} // namespace Vantor
