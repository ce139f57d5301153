#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Mesh.h"

#include <memory>
#include <span>
#include <vector>

namespace Vantor {

class Texture;
struct Material;

// How a mesh is coloured.
struct Paint {
    const Texture* texture = nullptr; // none: plain white
    const Material* material = nullptr;
    Color tint;                 // what white becomes; multiplies the vertices' colours
    Color darkTint{0, 0, 0, 1}; // what black becomes
    bool additive = false;      // also without a material that says so
    bool repeats = false;       // coordinates beyond 0..1 tile the texture
};

// One frame's triangles in screen space, gathered into few draw calls. It needs no graphics device.
// What is added later lies on top; what lies off the screen or outside the clip is dropped.
class DrawList {
public:
    // A vertex as the device takes it: in clip space, with a premultiplied colour.
    struct DeviceVertex {
        Vec4 position;
        Vec2 uv;
        Pixel color;
    };

    enum class Pass { Color, RaiseMask, LowerMask };

    // What the triangles of one draw call have in common.
    struct State {
        const Texture* texture = nullptr;
        Rect clip; // pixels
        Vec3 darkTint{};
        bool gray = false;
        bool repeats = false;
        Pass pass = Pass::Color;
        int maskDepth = 0;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        std::shared_ptr<const Texture> texture; // keeps the state's alive
        Rect covered;                           // pixels
        std::vector<uint32_t> indices;
    };

    // Starts a frame of that many pixels.
    void Reset(Vec2 screenSize);
    // Drops all that was added, and starts from this colour.
    void Clear(Color background);
    // Sets how what follows is seen, and ends every clip and mask.
    void SetView(const Mat4& worldToClip, Quat viewRotation = glm::identity<Quat>());

    void Add(const Mesh& mesh, const Mat4& localToWorld, const Paint& paint);
    void AddQuad(const Rect& rect, const Rect& uv, const Mat4& localToWorld, const Paint& paint);

    // Until the matching pop, only what lies inside the rectangle's bounds on the screen is drawn. Clips nest.
    void PushClip(const Rect& rect, const Mat4& localToWorld);
    void PopClip();
    // The same for any shape: where the mesh with that texture is at least half opaque. The mesh itself is not shown.
    void PushMask(const Mesh& mesh, const Mat4& localToWorld, const Texture* texture);
    void PopMask();
    void EndClipsAndMasks();

    // Whether any of the rectangle may show, for skipping work early.
    bool IsVisible(const Rect& rect, const Mat4& localToWorld) const;
    // How many pixels one local unit covers at the local origin.
    float PixelsPerUnit(const Mat4& localToWorld) const;
    // The camera's rotation, for things that face it.
    Quat ViewRotation() const { return m_ViewRotation; }

    Vec2 ScreenSize() const { return m_ScreenSize; }
    Color Background() const { return m_Background; }
    std::span<const DeviceVertex> Vertices() const { return m_Vertices; }
    std::span<const Batch> Batches() const { return {m_Batches.data(), m_BatchCount}; }

private:
    struct Mask {
        State state;
        Rect covered;
        std::vector<uint32_t> indices;
    };

    State StateFor(const Paint& paint) const;
    Rect Project(const Rect& rect, const Mat4& localToWorld) const;
    Rect Append(std::span<const Vertex> vertices, const Mat4& localToWorld, const Paint& paint);
    void Add(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const Mat4& localToWorld,
             const Paint& paint);
    Batch& BatchFor(const State& state, const Rect& covered);
    void AddMaskPass(const Mask& mask);

    Vec2 m_ScreenSize{1};
    Color m_Background{0, 0, 0, 1};
    Mat4 m_WorldToClip{1};
    Quat m_ViewRotation = glm::identity<Quat>();
    std::vector<DeviceVertex> m_Vertices;
    std::vector<Batch> m_Batches; // those beyond the count are kept for their memory
    size_t m_BatchCount = 0;
    std::vector<Rect> m_Clips{Rect{}}; // the first is the screen
    std::vector<Mask> m_Masks;
};

} // namespace Vantor
