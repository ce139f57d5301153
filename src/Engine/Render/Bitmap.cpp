/*
 * Converts between encoded pictures and four-byte pixels by way of the stb libraries. SavePng
 * writes what EncodePng returns, and failures come out as exceptions.
 */
#include "Engine/Render/Bitmap.h"

#include "Engine/Core/Error.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>

namespace Vantor {

Bitmap Bitmap::Decode(std::string_view bytes)
{
    Bitmap image;
    // Asking for four channels makes stb widen grey or RGB pictures, so the copy below can count
    // on four bytes a pixel. The pointer frees stb's buffer also if the resize throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &image.width, &image.height, nullptr, sizeof(Pixel)),
        stbi_image_free);
    if (!decoded) {
        throw SerializationError("The picture cannot be decoded");
    }
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    std::memcpy(image.pixels.data(), decoded.get(), image.pixels.size() * sizeof(Pixel));
    return image;
}

std::string Bitmap::EncodePng() const
{
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    // The encoder reads width * height pixels without knowing the vector's size: a 4 by 2 picture
    // must hold exactly 8.
    const bool isWhole = width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * height;
    if (!isWhole || !stbi_write_png_to_func(append, &bytes, width, height, sizeof(Pixel), pixels.data(), 0)) {
        throw SerializationError("The picture cannot be encoded");
    }
    return bytes;
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    // A bare "shot.png" has an empty parent path; made absolute, it names the current folder.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // Flushing brings a write error to light here, where the destructor would swallow it.
    if (!(std::ofstream(file, std::ios::binary) << EncodePng() << std::flush)) {
        throw Error("Cannot write " + file.string());
    }
}

} // namespace Vantor
