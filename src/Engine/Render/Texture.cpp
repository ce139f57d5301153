#include "Engine/Render/Texture.h"

#include <fstream>

namespace Vantor {
namespace {

// A PNG file begins with its signature and its header chunk, whose first two numbers are the size.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};

int ReadSide(std::istream& file)
{
    uint32_t side = 0;
    for (size_t i = 0; i < sizeof(side); ++i) {
        side = side << 8 | static_cast<uint8_t>(file.get());
    }
    if (!file || side < 1 || side > Texture::kMaxSize) {
        throw SerializationError(fmt::format("A texture's sides must be from 1 to {} pixels", Texture::kMaxSize));
    }
    return static_cast<int>(side);
}

} // namespace

TexturePtr Texture::Load(const std::string& path)
{
    const auto location = Assets::Locate(path);
    if (!location) {
        throw MissingKeyError("There is no picture \"" + path + "\"");
    }
    std::ifstream file(*location, std::ios::binary);
    std::string start(kPngStart.size(), '\0');
    if (!file.read(start.data(), std::ssize(start)) || start != kPngStart) {
        throw SerializationError("This is no PNG file");
    }
    auto texture = std::make_shared<Texture>();
    texture->m_Name = Assets::NameOf(path);
    texture->m_Path = path;
    texture->m_Width = ReadSide(file);
    texture->m_Height = ReadSide(file);
    return texture;
}

TexturePtr Texture::FromBitmap(Bitmap image, std::string name)
{
    if (image.pixels.empty() || std::ssize(image.pixels) != int64_t{image.width} * image.height) {
        throw InvalidArgumentError("The picture's size and its pixels do not agree");
    }
    auto texture = std::make_shared<Texture>();
    texture->m_Name = std::move(name);
    texture->m_Width = image.width;
    texture->m_Height = image.height;
    texture->m_Image = std::move(image);
    return texture;
}

std::shared_ptr<Texture> Texture::ForCoverage(int width, int height)
{
    auto texture = std::make_shared<Texture>();
    texture->m_Width = width;
    texture->m_Height = height;
    texture->m_Coverage.resize(static_cast<size_t>(width) * height);
    return texture;
}

Bitmap Texture::Decode() const
{
    try {
        return m_Path.empty() ? m_Image : Bitmap::Decode(Assets::ReadBytes(m_Path));
    } catch (const SerializationError& error) {
        throw SerializationError(m_Path + ": " + error.what());
    }
}

void Texture::WriteCoverage(int x, int y, int width, std::span<const uint8_t> rows)
{
    const int height = width > 0 ? static_cast<int>(rows.size()) / width : 0;
    if (m_Coverage.empty() || x < 0 || y < 0 || x + width > m_Width || y + height > m_Height) {
        throw InvalidArgumentError("The rows do not fit the texture");
    }
    for (int row = 0; row < height; ++row) {
        std::ranges::copy(rows.subspan(row * width, width), m_Coverage.begin() + (y + row) * m_Width + x);
    }
    ++m_Revision;
}

} // namespace Vantor
