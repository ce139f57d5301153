#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Texture.h"

#include <map>

namespace Vantor {

// Draws draw lists with OpenGL ES 3. It lives inside one context, which must be current in every call and which
// frees what the device has stored.
class Device {
public:
    // A device that uploads every frame also stores ahead the pictures that loads wait for, a little in each frame, so
    // that no frame has much to store when what waited is shown. One that draws now and then stores them when drawn.
    explicit Device(bool isEveryFrame = true);
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    // Storing ahead takes what the main thread's other work since the last upload leaves of this many milliseconds,
    // and at least one band of rows, so that it always moves on: a frame that opens a form stores little, a quiet one
    // much. New storage is paid for too, since it costs the driver far more than the copying into it.
    static constexpr double kStoreAheadMs = 4;

    // Copies the list's triangles to the device, with the textures that it does not have yet, and stores pictures
    // ahead for a while.
    void Upload(const DrawList& list);
    // Draws the list that was last uploaded.
    void Draw(const DrawList& list) const;
    // The same into memory instead of onto the window.
    Bitmap DrawToBitmap(const DrawList& list) const;
    // Waits until all is drawn.
    void Finish() const;

    // Has every device forget, once it has uploaded its next frame, the textures that this frame does not draw, so that
    // a scene that is left keeps none of its pictures in memory. Such a texture is stored again when it is next drawn.
    static void ReleaseUndrawn();
    // The same for these textures only: what else the scene holds stays stored, to be drawn without a wait.
    static void Release(const std::vector<std::weak_ptr<const Texture>>& textures);
    // Pictures that can be shown at any moment, such as a loading wheel's: every device that stores ahead stores them
    // as soon as they are decoded, and no release gives them up. Each call replaces the pictures of the one before.
    static void Keep(const std::vector<std::weak_ptr<const Texture>>& textures);
    // The pictures of the last frame that a device which uploads every frame uploaded, if there is one. A scene that is
    // left keeps them, so that it can have them decoded and stored ahead when it is entered again.
    static std::vector<std::weak_ptr<const Texture>> LastDrawn();

private:
    using Handle = unsigned;

    enum Shader { kPlain, kRecolor, kMask, kShaderCount };

    struct StoredTexture {
        Handle handle = 0;
        int revision = -1;
        // What is still to be copied in while a picture is stored over several frames: its levels, from this row of
        // this one.
        std::vector<TextureLevel> levels;
        int level = 0;
        int row = 0;
        bool hasStorage = false;
    };

    void Store(const std::shared_ptr<const Texture>& texture);
    // What storing ahead may still spend in this upload, in milliseconds of the main thread.
    struct Budget {
        double ms = 0;
        bool hasMoved = false; // once it has stored something, it stops when the time is spent
    };
    // Bands of rows, as many as the budget pays for and at least one. True once the texture is whole.
    bool StorePart(const Texture& texture, StoredTexture& stored, Budget& budget);
    void StoreAhead();
    void Apply(const DrawList::Batch& batch) const;

    std::array<Handle, kShaderCount> m_Programs{};
    int m_DarkTintLocation = 0;
    int m_GrayLocation = 0;
    Handle m_VertexBuffer = 0;
    Handle m_IndexBuffer = 0;
    std::shared_ptr<const Texture> m_White;
    std::map<std::weak_ptr<const Texture>, StoredTexture, std::owner_less<>> m_Textures;
    std::vector<uint32_t> m_Indices;
    int m_ReleasesSeen = 0;
    int m_NamedReleasesSeen = 0;
    bool m_IsStoringAhead = false;
    bool m_SamplesBlocks = false; // the driver stores block-compressed levels as they are
    // The main thread's time when the last upload ended, and what new storage has been seen to cost per megabyte.
    double m_UploadedMs = 0;
    double m_StorageMsPerMiB = 1;
    std::vector<std::weak_ptr<const Texture>> m_Ahead;
};

} // namespace Vantor
