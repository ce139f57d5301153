#pragma once

#include "Engine/Core/Assets.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Bitmap.h"

#include <span>

namespace Vantor {

// One level of detail as a device stores it: pixels with premultiplied alpha or, for a block-compressed picture, its
// blocks of 4x4 pixels (DXT5, 16 bytes each, row by row from the top), and then no pixels.
struct TextureLevel : Bitmap {
    std::vector<uint8_t> blocks;
};

// Turns a level's blocks into its pixels, for a device whose driver cannot sample blocks.
void UnpackBlocks(TextureLevel& level);

// A picture to draw with. A file is decoded only once something draws: in the background as soon as it is loaded, or
// else when it is first drawn. So a run that draws nothing pays nothing. Texture coordinates run from (0, 0) at the
// bottom left to (1, 1) at the top right.
class Texture final : public Asset, public std::enable_shared_from_this<Texture> {
public:
    static constexpr int kMaxSize = 4096;
    // The levels of detail that a device keeps of a picture, each half the size of the one before. Smaller ones would
    // blend an atlas's sprites with their neighbours.
    static constexpr int kMostLevels = 4;

    // From now on, each picture that is loaded from a file starts decoding in the background at once. A device calls
    // it when it is made.
    static void DecodeAhead();

    // Reads no more than the header of a PNG file, or of a file of block-compressed levels (made by the content build).
    static std::shared_ptr<const Texture> Load(const std::string& path);
    static std::shared_ptr<const Texture> FromBitmap(Bitmap image, std::string name = {});
    // A clear texture of one channel, which is drawn as white of that opacity and filled in by WriteCoverage.
    static std::shared_ptr<Texture> ForCoverage(int width, int height);

    const std::string& Name() const { return m_Name; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Vec2 Size() const { return {m_Width, m_Height}; }

    // False while the file is being decoded in the background and, once a device stores pictures ahead, until one
    // has stored it. A picture that no device holds any longer is decoded anew from here, in the background.
    bool IsReady() const override;

    // Throws an error that names the file.
    Bitmap Decode() const;
    // What a device stores: the picture with premultiplied alpha, then its smaller levels, down to a side of one
    // pixel or kMostLevels in all; a file of blocks holds them as they are stored. It takes what was decoded in the
    // background, waiting for it if need be, and makes it here otherwise. Throws an error that names the file.
    std::vector<TextureLevel> TakeLevels() const;

    // For a device that stores pictures ahead: from its making to its end, the pictures that were found unready
    // since its last call are handed to it, once decoded.
    static void AddStorer(int count);
    static std::vector<std::weak_ptr<const Texture>> TakeWanted();
    // A device has all of the levels that it took, or it has given up those that it took. A picture that no device
    // holds is decoded again when it is next asked for.
    void MarkStored() const;
    void MarkDropped() const;

    // Writes whole rows of `width` bytes, from (x, y) counted from the top left.
    void WriteCoverage(int x, int y, int width, std::span<const uint8_t> rows);
    // Empty for a texture of colours.
    std::span<const uint8_t> Coverage() const { return m_Coverage; }
    // Rises with every write.
    int Revision() const { return m_Revision; }

private:
    struct Decoding;

    std::string m_Name;
    std::string m_Path;
    Bitmap m_Image;
    std::vector<uint8_t> m_Coverage;
    int m_Width = 0;
    int m_Height = 0;
    int m_Revision = 0;
    std::shared_ptr<Decoding> m_Decoding; // null unless read from a file
};

using TexturePtr = std::shared_ptr<const Texture>;

} // namespace Vantor
