// Reads a PNG page on its standard input and writes it as block-compressed levels of detail on its standard output,
// for the graphics driver to sample as they are stored: a quarter of the memory of their pixels.
//
// The file: "VBLK", then four little-endian 32-bit numbers (format, width, height, count of levels), then the zlib
// stream of every level's 4x4 blocks of 16 bytes (DXT5), row by row from the top, the largest level first. Colours are
// premultiplied by their alpha, and each smaller level is the mean of two by two pixels of the one before, as the game
// makes them of a PNG page. The page is padded with clear pixels on its right and bottom to a size that every level
// divides into whole blocks, so that its sprites keep their places in pixels.

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#define STB_DXT_IMPLEMENTATION
#include <stb/stb_dxt.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace {

constexpr int kLevels = 4;      // as the game keeps of a picture
constexpr uint32_t kFormat = 1; // DXT5

struct Level {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

Level Halve(const Level& image)
{
    Level half{image.width / 2, image.height / 2, {}};
    half.rgba.resize(static_cast<size_t>(half.width) * half.height * 4);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int c = 0; c < 4; ++c) {
                const auto at = [&](int dx, int dy) {
                    return image.rgba[(static_cast<size_t>(2 * y + dy) * image.width + 2 * x + dx) * 4 + c];
                };
                half.rgba[(static_cast<size_t>(y) * half.width + x) * 4 + c] =
                    static_cast<uint8_t>((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4);
            }
        }
    }
    return half;
}

void Compress(const Level& level, std::vector<uint8_t>& out)
{
    uint8_t block[64];
    for (int y = 0; y < level.height; y += 4) {
        for (int x = 0; x < level.width; x += 4) {
            for (int row = 0; row < 4; ++row) {
                std::copy_n(&level.rgba[(static_cast<size_t>(y + row) * level.width + x) * 4], 16, block + row * 16);
            }
            out.resize(out.size() + 16);
            stb_compress_dxt_block(&out[out.size() - 16], block, 1, STB_DXT_HIGHQUAL);
        }
    }
}

void Put(std::string& out, uint32_t number)
{
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>(number >> (8 * i) & 0xff));
    }
}

} // namespace

int main()
{
    std::ios::sync_with_stdio(false);
    const std::string png{std::istreambuf_iterator<char>(std::cin), {}};
    int width = 0;
    int height = 0;
    int channels = 0;
    uint8_t* pixels = stbi_load_from_memory(reinterpret_cast<const uint8_t*>(png.data()), static_cast<int>(png.size()),
                                            &width, &height, &channels, 4);
    if (!pixels) {
        std::cerr << "the input is no PNG file: " << stbi_failure_reason() << "\n";
        return 1;
    }
    constexpr int kStep = 4 << (kLevels - 1);
    Level level{(width + kStep - 1) / kStep * kStep, (height + kStep - 1) / kStep * kStep, {}};
    level.rgba.resize(static_cast<size_t>(level.width) * level.height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* from = &pixels[(static_cast<size_t>(y) * width + x) * 4];
            uint8_t* to = &level.rgba[(static_cast<size_t>(y) * level.width + x) * 4];
            const int alpha = from[3];
            for (int c = 0; c < 3; ++c) {
                to[c] = static_cast<uint8_t>(alpha == 0 ? 0 : (from[c] * alpha + 127) / 255);
            }
            to[3] = static_cast<uint8_t>(alpha);
        }
    }
    stbi_image_free(pixels);

    std::string out = "VBLK";
    for (const uint32_t number : {kFormat, static_cast<uint32_t>(level.width), static_cast<uint32_t>(level.height),
                                  static_cast<uint32_t>(kLevels)}) {
        Put(out, number);
    }
    std::vector<uint8_t> blocks;
    for (int i = 0; i < kLevels; ++i) {
        Compress(level, blocks);
        if (i + 1 < kLevels) {
            level = Halve(level);
        }
    }
    uLongf packedSize = compressBound(blocks.size());
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, blocks.data(), blocks.size(), Z_BEST_COMPRESSION) != Z_OK) {
        std::cerr << "the blocks cannot be compressed\n";
        return 1;
    }
    out.append(reinterpret_cast<const char*>(packed.data()), packedSize);
    std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
    return std::cout ? 0 : 1;
}
