#include "Engine/Render/Texture.h"

#include "Engine/Core/Background.h"

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <utility>

namespace Vantor {
namespace {

std::atomic<bool> g_DecodesAhead = false;

// The pictures that devices which store ahead are to store.
std::atomic<int> g_Storers = 0;
std::mutex g_WantedMutex;
std::vector<std::weak_ptr<const Texture>> g_Wanted;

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

// Each pixel of the next level is the mean of the two by two below it; an odd last row or column is left out.
Bitmap HalveSize(const Bitmap& image)
{
    Bitmap half{std::max(1, image.width / 2), std::max(1, image.height / 2), {}};
    half.pixels.resize(static_cast<size_t>(half.width) * half.height);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* above = &image.pixels[static_cast<size_t>(std::min(2 * y, image.height - 1)) * image.width];
        const Pixel* below = &image.pixels[static_cast<size_t>(std::min(2 * y + 1, image.height - 1)) * image.width];
        for (int x = 0; x < half.width; ++x) {
            const int left = std::min(2 * x, image.width - 1);
            const int right = std::min(2 * x + 1, image.width - 1);
            const auto mean = [&](uint8_t Pixel::* channel) {
                return static_cast<uint8_t>(
                    (above[left].*channel + above[right].*channel + below[left].*channel + below[right].*channel + 2) /
                    4);
            };
            half.pixels[static_cast<size_t>(y) * half.width + x] =
                Pixel{mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

std::vector<Bitmap> MakeLevels(Bitmap image)
{
    for (Pixel& pixel : image.pixels) {
        if (pixel.a == 0) {
            pixel = {};
        } else if (pixel.a < UINT8_MAX) {
            for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
                *channel = static_cast<uint8_t>((*channel * pixel.a + UINT8_MAX / 2) / UINT8_MAX);
            }
        }
    }
    std::vector<Bitmap> levels;
    levels.push_back(std::move(image));
    while (std::ssize(levels) < Texture::kMostLevels && (levels.back().width > 1 || levels.back().height > 1)) {
        levels.push_back(HalveSize(levels.back()));
    }
    return levels;
}

} // namespace

// The levels of one file, made once by whichever thread comes first: a background one, or the main thread when it
// needs them before a background one has begun.
struct Texture::Decoding {
    std::filesystem::path file;
    std::string path;
    std::mutex mutex;
    std::condition_variable finished;
    bool isBegun = false;
    bool isDone = false;
    std::optional<std::vector<Bitmap>> levels; // empty once taken, or after an error
    std::string error;
    int holders = 0;       // devices that took the levels
    bool isStored = false; // by all of them
    bool isWanted = false; // by a device that stores ahead

    bool Begin()
    {
        const std::scoped_lock lock(mutex);
        return !std::exchange(isBegun, true);
    }

    // On a background thread.
    static void Start(const std::shared_ptr<Decoding>& decoding)
    {
        Background::Run([weak = std::weak_ptr(decoding)] {
            const auto alive = weak.lock();
            if (alive && alive->Begin()) {
                alive->Work();
            }
        });
    }

    void Work()
    {
        std::optional<std::vector<Bitmap>> made;
        std::string failure;
        try {
            std::ifstream stream(file, std::ios::binary);
            std::ostringstream bytes;
            if (!(bytes << stream.rdbuf())) {
                throw Error("The file cannot be read");
            }
            made = MakeLevels(Bitmap::Decode(std::move(bytes).str()));
        } catch (const std::exception& error) {
            failure = path + ": " + error.what();
        }
        {
            const std::scoped_lock lock(mutex);
            levels = std::move(made);
            error = std::move(failure);
            isDone = true;
        }
        finished.notify_all();
    }
};

void Texture::DecodeAhead()
{
    g_DecodesAhead = true;
}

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
    // One that is loaded before anything draws is decoded when it is first asked for or drawn.
    texture->m_Decoding = std::make_shared<Decoding>();
    texture->m_Decoding->file = *location;
    texture->m_Decoding->path = path;
    if (g_DecodesAhead) {
        Decoding::Start(texture->m_Decoding);
    }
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

bool Texture::IsReady() const
{
    if (!m_Decoding || !g_DecodesAhead) {
        return true;
    }
    Decoding& decoding = *m_Decoding;
    std::unique_lock lock(decoding.mutex);
    if (!decoding.isBegun) {
        // A device that draws now and then decodes it when it draws it.
        if (g_Storers == 0) {
            return true;
        }
        lock.unlock();
        Decoding::Start(m_Decoding);
        return false;
    }
    if (!decoding.isDone) {
        return false;
    }
    if (g_Storers == 0 || decoding.isStored || !decoding.error.empty()) {
        return true;
    }
    if (decoding.holders == 0 && !std::exchange(decoding.isWanted, true)) {
        const std::scoped_lock wanted(g_WantedMutex);
        g_Wanted.push_back(weak_from_this());
    }
    return false;
}

void Texture::AddStorer(int count)
{
    g_Storers += count;
    if (g_Storers == 0) {
        const std::scoped_lock wanted(g_WantedMutex);
        for (const auto& weak : std::exchange(g_Wanted, {})) {
            if (const TexturePtr texture = weak.lock(); texture && texture->m_Decoding) {
                const std::scoped_lock lock(texture->m_Decoding->mutex);
                texture->m_Decoding->isWanted = false;
            }
        }
    }
}

std::vector<std::weak_ptr<const Texture>> Texture::TakeWanted()
{
    const std::scoped_lock wanted(g_WantedMutex);
    return std::exchange(g_Wanted, {});
}

void Texture::MarkStored() const
{
    if (m_Decoding) {
        const std::scoped_lock lock(m_Decoding->mutex);
        m_Decoding->isStored = m_Decoding->holders > 0;
    }
}

void Texture::MarkDropped() const
{
    if (!m_Decoding) {
        return;
    }
    Decoding& decoding = *m_Decoding;
    const std::scoped_lock lock(decoding.mutex);
    decoding.isWanted = false;
    if (decoding.holders > 0 && --decoding.holders > 0) {
        return;
    }
    decoding.isStored = false;
    // Nothing is kept of it: it is decoded again, and its memory stays free until then.
    if (g_Storers > 0 && decoding.isDone && !decoding.levels && decoding.error.empty()) {
        decoding.isBegun = decoding.isDone = false;
    }
}

std::vector<Bitmap> Texture::TakeLevels() const
{
    if (m_Decoding) {
        if (m_Decoding->Begin()) {
            m_Decoding->Work();
        }
        std::unique_lock lock(m_Decoding->mutex);
        m_Decoding->finished.wait(lock, [this] { return m_Decoding->isDone; });
        if (!m_Decoding->error.empty()) {
            throw SerializationError(m_Decoding->error);
        }
        ++m_Decoding->holders;
        m_Decoding->isStored = false;
        if (m_Decoding->levels) {
            return *std::exchange(m_Decoding->levels, std::nullopt);
        }
        lock.unlock();
    }
    // Another device stores it too.
    return MakeLevels(Decode());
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
