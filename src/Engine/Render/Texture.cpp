/*
 * Loads pictures and makes the levels that a device stores, from PNG files or files of compressed
 * blocks. Loading reads only the size; the rest is decoded by a background thread or by whoever
 * first takes the levels, with a shared, locked record settling which. A device takes the levels,
 * marks the texture stored and later marks it dropped, while IsReady tells how far this has come
 * and queues textures to be stored ahead. Textures made from a bitmap or for coverage have no such
 * record and are ready at once.
 */
#include "Engine/Render/Texture.h"

#include "Engine/Core/Background.h"

#include <zlib.h>

#include <array>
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
// Weak, so that waiting here keeps no texture alive.
std::vector<std::weak_ptr<const Texture>> g_Wanted;

// A PNG file begins with its signature and its header chunk, whose first two numbers are the size.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
// A file of blocks begins with its name, then its format, its size and its count of levels, four bytes each with the
// least first, then the zlib stream of all its levels' blocks.
constexpr std::string_view kBlocksStart{"VBLK"};
constexpr uint32_t kDxt5 = 1;
constexpr size_t kBlocksHeader = kBlocksStart.size() + 4 * sizeof(uint32_t);
constexpr size_t kBlockBytes = 16;

// The caller must make sure that four bytes start at `at`: 01 02 00 00 reads as 513.
uint32_t ReadLittle(std::string_view bytes, size_t at)
{
    uint32_t number = 0;
    for (size_t i = 0; i < sizeof(number); ++i) {
        number |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << 8 * i;
    }
    return number;
}

void CheckSide(uint32_t side)
{
    if (side < 1 || side > Texture::kMaxSize) {
        throw SerializationError(fmt::format("A texture's sides must be from 1 to {} pixels", Texture::kMaxSize));
    }
}

// Part blocks count as whole ones: 5 by 5 pixels take 2 by 2 blocks, 64 bytes.
size_t BlocksOf(int width, int height)
{
    return static_cast<size_t>((width + 3) / 4) * ((height + 3) / 4) * kBlockBytes;
}

int ReadSide(std::istream& file)
{
    uint32_t side = 0;
    for (size_t i = 0; i < sizeof(side); ++i) {
        side = side << 8 | static_cast<uint8_t>(file.get());
    }
    // A failed read counts as 0, which CheckSide refuses.
    CheckSide(file ? side : 0);
    return static_cast<int>(side);
}

// Each pixel of the next level is the mean of the two by two below it; an odd last row or column is left out.
Bitmap HalveSize(const Bitmap& image)
{
    Bitmap half{std::max(1, image.width / 2), std::max(1, image.height / 2), {}};
    half.pixels.resize(static_cast<size_t>(half.width) * half.height);
    for (int y = 0; y < half.height; ++y) {
        // The clamps matter only when a side is already 1: its single row or column is then read
        // twice.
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

// Colours are premultiplied before any halving, so that clear pixels add no colour of their own to
// the means. The image is taken by value because it becomes the first level.
std::vector<TextureLevel> MakeLevels(Bitmap image)
{
    for (Pixel& pixel : image.pixels) {
        if (pixel.a == 0) {
            pixel = {};
        } else if (pixel.a < UINT8_MAX) {
            // Half of 255 is added to round to the nearest: 201 at alpha 128 becomes 101 rather
            // than 100.
            for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
                *channel = static_cast<uint8_t>((*channel * pixel.a + UINT8_MAX / 2) / UINT8_MAX);
            }
        }
    }
    std::vector<TextureLevel> levels;
    levels.push_back({std::move(image), {}});
    while (std::ssize(levels) < Texture::kMostLevels && (levels.back().width > 1 || levels.back().height > 1)) {
        levels.push_back({HalveSize(levels.back()), {}});
    }
    return levels;
}

// Sizes and count are checked before they decide how much memory is asked for. The levels keep
// their blocks; their pixels stay empty until UnpackBlocks.
std::vector<TextureLevel> ReadBlocks(std::string_view bytes)
{
    if (bytes.size() < kBlocksHeader || ReadLittle(bytes, 4) != kDxt5) {
        throw SerializationError("This file of blocks has an unknown format");
    }
    const uint32_t width = ReadLittle(bytes, 8);
    const uint32_t height = ReadLittle(bytes, 12);
    const uint32_t count = ReadLittle(bytes, 16);
    CheckSide(width);
    CheckSide(height);
    if (count < 1 || count > Texture::kMostLevels) {
        throw SerializationError(fmt::format("A file of blocks holds 1 to {} levels", Texture::kMostLevels));
    }
    std::vector<TextureLevel> levels(count);
    size_t total = 0;
    for (uint32_t i = 0; i < count; ++i) {
        levels[i].width = std::max(1, static_cast<int>(width >> i));
        levels[i].height = std::max(1, static_cast<int>(height >> i));
        total += BlocksOf(levels[i].width, levels[i].height);
    }
    std::vector<uint8_t> blocks(total);
    uLongf unpacked = total;
    const std::string_view packed = bytes.substr(kBlocksHeader);
    // The room is exactly what the levels need, so a longer stream fails in uncompress and a
    // shorter one fails the comparison.
    if (uncompress(blocks.data(), &unpacked, reinterpret_cast<const Bytef*>(packed.data()), packed.size()) != Z_OK ||
        unpacked != total) {
        throw SerializationError("The file's blocks are cut short or damaged");
    }
    size_t at = 0;
    for (TextureLevel& level : levels) {
        const size_t size = BlocksOf(level.width, level.height);
        level.blocks.assign(blocks.begin() + static_cast<std::ptrdiff_t>(at),
                            blocks.begin() + static_cast<std::ptrdiff_t>(at + size));
        at += size;
    }
    return levels;
}

// Either way the colours come out premultiplied: the blocks hold them so, and MakeLevels makes
// them so.
std::vector<TextureLevel> ReadLevels(std::string_view bytes)
{
    return bytes.starts_with(kBlocksStart) ? ReadBlocks(bytes) : MakeLevels(Bitmap::Decode(bytes));
}

// The colour of a 5-6-5 endpoint, at full bytes.
Pixel Expand(unsigned packed)
{
    const auto widen = [](unsigned value, int bits) {
        // The top bits are repeated at the bottom so that the full range is reached: 31 in 5 bits
        // gives 255, not 248.
        return static_cast<uint8_t>(value << (8 - bits) | value >> (2 * bits - 8));
    };
    return {widen(packed >> 11 & 31, 5), widen(packed >> 5 & 63, 6), widen(packed & 31, 5), UINT8_MAX};
}

// `share` parts out of `of` come from `to`: between 0 and 255, 1 of 3 gives 85. UnpackBlocks
// replaces the opaque alpha.
Pixel Between(Pixel from, Pixel to, int share, int of)
{
    const auto blend = [&](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * (of - share) + b * share) / of); };
    return {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), UINT8_MAX};
}

} // namespace

// Turns a level's blocks into pixels in place and frees the blocks. Premultiplied colours stay so,
// and a caller who wants plain ones must divide by alpha, as Decode does.
void UnpackBlocks(TextureLevel& level)
{
    const int across = (level.width + 3) / 4;
    if (level.blocks.size() != BlocksOf(level.width, level.height)) {
        throw InvalidArgumentError("The blocks do not fill the level");
    }
    level.pixels.assign(static_cast<size_t>(level.width) * level.height, Pixel{});
    for (size_t index = 0; index * kBlockBytes < level.blocks.size(); ++index) {
        const uint8_t* block = &level.blocks[index * kBlockBytes];
        // Eight bytes of alpha: two ends and sixteen picks of three bits; then two colours and sixteen of two.
        const int alpha0 = block[0];
        const int alpha1 = block[1];
        std::array<uint8_t, 8> alphas{static_cast<uint8_t>(alpha0), static_cast<uint8_t>(alpha1)};
        // The order of the ends picks the scale. 70 and 0 fill in 60, 50, 40, 30, 20, 10; 0 and 50
        // fill in 10, 20, 30, 40 and then the fixed 0 and 255.
        for (int i = 1; i < 7; ++i) {
            alphas[i + 1] = alpha0 > alpha1 ? static_cast<uint8_t>((alpha0 * (7 - i) + alpha1 * i) / 7)
                            : i < 5         ? static_cast<uint8_t>((alpha0 * (5 - i) + alpha1 * i) / 5)
                            : i == 5        ? 0
                                            : UINT8_MAX;
        }
        uint64_t alphaPicks = 0;
        for (int i = 0; i < 6; ++i) {
            // Widened first, since the shift reaches 40 bits and would overflow an int.
            alphaPicks |= uint64_t{block[2 + i]} << 8 * i;
        }
        const Pixel color0 = Expand(block[8] | block[9] << 8);
        const Pixel color1 = Expand(block[10] | block[11] << 8);
        const std::array colors{color0, color1, Between(color0, color1, 1, 3), Between(color0, color1, 2, 3)};
        const uint32_t colorPicks = block[12] | block[13] << 8 | block[14] << 16 | uint32_t{block[15]} << 24;
        const int left = static_cast<int>(index % across) * 4;
        const int top = static_cast<int>(index / across) * 4;
        for (int i = 0; i < 16; ++i) {
            const int x = left + i % 4;
            const int y = top + i / 4;
            // Blocks on the right and lower edges may reach past the level: at a width of 5, the
            // second block gives only its first column.
            if (x < level.width && y < level.height) {
                // Pixel 5 takes bits 10 and 11 here, and bits 15 to 17 of the alpha picks.
                Pixel pixel = colors[colorPicks >> 2 * i & 3];
                pixel.a = alphas[alphaPicks >> 3 * i & 7];
                level.pixels[static_cast<size_t>(y) * level.width + x] = pixel;
            }
        }
    }
    level.blocks = {};
}

// The levels of one file, made once by whichever thread comes first: a background one, or the main thread when it
// needs them before a background one has begun.
struct Texture::Decoding {
    std::filesystem::path file;
    std::string path;
    // Guards the flags, levels, error and count below. The two paths above are filled in before
    // any work starts and only read afterwards.
    std::mutex mutex;
    std::condition_variable finished;
    bool isBegun = false;
    bool isDone = false;
    std::optional<std::vector<TextureLevel>> levels; // empty once taken, or after an error
    std::string error;
    int holders = 0;       // devices that took the levels
    bool isStored = false; // by all of them
    bool isWanted = false; // by a device that stores ahead

    // True for one caller only, until MarkDropped resets it. That caller must go on to Work, or
    // TakeLevels would wait for ever.
    bool Begin()
    {
        const std::scoped_lock lock(mutex);
        return !std::exchange(isBegun, true);
    }

    // On a background thread.
    static void Start(const std::shared_ptr<Decoding>& decoding)
    {
        // The weak pointer lets a texture that is gone before its turn be skipped; once locked, it
        // keeps the record alive through Work.
        Background::Run([weak = std::weak_ptr(decoding)] {
            const auto alive = weak.lock();
            if (alive && alive->Begin()) {
                alive->Work();
            }
        });
    }

    void Work()
    {
        // Made outside the lock, so that IsReady is not held up by a decode.
        std::optional<std::vector<TextureLevel>> made;
        std::string failure;
        try {
            std::ifstream stream(file, std::ios::binary);
            std::ostringstream bytes;
            // Inserting no characters sets the fail bit, so an empty file ends here as well as an
            // unreadable one.
            if (!(bytes << stream.rdbuf())) {
                throw Error("The file cannot be read");
            }
            made = ReadLevels(std::move(bytes).str());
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
    std::string start(std::max(kPngStart.size(), kBlocksHeader), '\0');
    file.read(start.data(), std::ssize(start));
    auto texture = std::make_shared<Texture>();
    if (start.starts_with(kPngStart)) {
        // A file shorter than the buffer has set the fail bit, which would make the next reads
        // fail.
        file.clear();
        file.seekg(kPngStart.size());
        texture->m_Width = ReadSide(file);
        texture->m_Height = ReadSide(file);
    } else if (start.starts_with(kBlocksStart) && file.gcount() >= std::ssize(kBlocksStart)) {
        if (file.gcount() < static_cast<std::streamsize>(kBlocksHeader)) {
            throw SerializationError("This file of blocks is cut short");
        }
        CheckSide(ReadLittle(start, 8));
        CheckSide(ReadLittle(start, 12));
        texture->m_Width = static_cast<int>(ReadLittle(start, 8));
        texture->m_Height = static_cast<int>(ReadLittle(start, 12));
    } else {
        throw SerializationError("This is no PNG file");
    }
    texture->m_Name = Assets::NameOf(path);
    // A path marks a texture that comes from a file; Decode and TakeLevels use it to read that
    // file again.
    texture->m_Path = path;
    // One that is loaded before anything draws is decoded when it is first asked for or drawn.
    texture->m_Decoding = std::make_shared<Decoding>();
    // Must be filled in before Start, as Work reads both without the lock.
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

// Reads the file anew on the calling thread and leaves the shared record alone, so it neither
// waits for a background decode nor takes its levels.
Bitmap Texture::Decode() const
{
    if (m_Path.empty()) {
        return m_Image;
    }
    try {
        const std::string bytes = Assets::ReadBytes(m_Path);
        if (!bytes.starts_with(kBlocksStart)) {
            return Bitmap::Decode(bytes);
        }
        // The blocks hold premultiplied colours.
        TextureLevel level = std::move(ReadBlocks(bytes).front());
        UnpackBlocks(level);
        for (Pixel& pixel : level.pixels) {
            // 100 at alpha 128 becomes 199. The limit catches lossy colours that lie above their
            // alpha: 140 would give 278.
            for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
                *channel = pixel.a == 0 ? 0 : static_cast<uint8_t>(std::min(UINT8_MAX, *channel * UINT8_MAX / pixel.a));
            }
        }
        return std::move(level);
    } catch (const SerializationError& error) {
        throw SerializationError(m_Path + ": " + error.what());
    }
}

bool Texture::IsReady() const
{
    // Without decoding ahead, nothing here would start the work and a wait would not end;
    // TakeLevels does it instead.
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
        // Released because the job's Begin takes the same mutex. Should two calls each start a
        // job, Begin lets just one work.
        lock.unlock();
        Decoding::Start(m_Decoding);
        return false;
    }
    if (!decoding.isDone) {
        return false;
    }
    // A failed file counts as ready, so that nobody waits for ever; the error comes out in
    // TakeLevels.
    if (g_Storers == 0 || decoding.isStored || !decoding.error.empty()) {
        return true;
    }
    if (decoding.holders == 0 && !std::exchange(decoding.isWanted, true)) {
        const std::scoped_lock wanted(g_WantedMutex);
        g_Wanted.push_back(weak_from_this());
    }
    return false;
}

// A negative count takes storers away. When the last one goes, the queue is emptied and its
// textures are unmarked, so that IsReady can queue them again for a later one.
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

// The textures stay marked as wanted, so IsReady does not queue them again before MarkDropped.
// Entries may have expired by the time they are used.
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
        // Levels not yet taken are kept for the next taker, and a failed file is not tried again.
        decoding.isBegun = decoding.isDone = false;
    }
}

std::vector<TextureLevel> Texture::TakeLevels() const
{
    if (m_Decoding) {
        // If no thread has begun, the work is done here; otherwise the wait below lasts until the
        // other one is done.
        if (m_Decoding->Begin()) {
            m_Decoding->Work();
        }
        std::unique_lock lock(m_Decoding->mutex);
        m_Decoding->finished.wait(lock, [this] { return m_Decoding->isDone; });
        if (!m_Decoding->error.empty()) {
            throw SerializationError(m_Decoding->error);
        }
        // Counted only after the error check, so a failed take needs no MarkDropped.
        ++m_Decoding->holders;
        m_Decoding->isStored = false;
        // The first taker gets the levels themselves, and the record keeps none; a later one reads
        // the file again below.
        if (m_Decoding->levels) {
            return *std::exchange(m_Decoding->levels, std::nullopt);
        }
        lock.unlock();
    }
    // Another device stores it too.
    if (m_Path.empty()) {
        return MakeLevels(m_Image);
    }
    try {
        return ReadLevels(Assets::ReadBytes(m_Path));
    } catch (const SerializationError& error) {
        throw SerializationError(m_Path + ": " + error.what());
    }
}

void Texture::WriteCoverage(int x, int y, int width, std::span<const uint8_t> rows)
{
    // Bytes beyond the last whole row are ignored: 10 bytes at width 4 make 2 rows. A width of 0
    // gives none and avoids the division.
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
