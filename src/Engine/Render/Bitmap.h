#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

// A colour as four bytes.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

// Pixels in memory with straight alpha, row by row from the top.
struct Bitmap {
    // Throws a SerializationError at bytes that are no picture.
    static Bitmap Decode(std::string_view bytes);

    std::string EncodePng() const;
    // Makes the folders that the file needs.
    void SavePng(const std::filesystem::path& file) const;

    Pixel At(int x, int y) const { return pixels.at(static_cast<size_t>(y) * width + x); }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace Vantor
