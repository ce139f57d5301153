/*
 * Meshes and quads are moved to clip space on the CPU and gathered in one vertex array, with
 * batches of indices into it. Adding one measures the part of the screen it covers, drops it if
 * that has no area inside the current clip, and otherwise picks a batch whose state matches its
 * paint, clip and mask depth. Clips and masks are stacks that affect what is added while they are
 * pushed. Setting the view ends them all, so they have to be pushed after it.
 */
#include "Engine/Render/DrawList.h"

#include "Engine/Render/Material.h"

namespace Vantor {
namespace {

// How many draw calls back a mesh looks for one that it can join.
constexpr size_t kBatchSearchDepth = 16;
// The triangles 0-1-2 and 2-3-0 share the diagonal, which fits corners that run around the quad,
// as AddQuad writes them.
constexpr std::array<uint32_t, 6> kQuadIndices{0, 1, 2, 2, 3, 0};

Rect Intersection(const Rect& a, const Rect& b)
{
    // Rectangles that do not meet come out inverted: 0 to 10 and 20 to 30 give 20 to 10. Callers
    // ask HasArea before they use the result.
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool HasArea(const Rect& rect)
{
    return rect.min.x < rect.max.x && rect.min.y < rect.max.y;
}

// Finds the part of the screen that some points in clip space span.
class ScreenSpan {
public:
    void Add(const Vec4& point)
    {
        // A shape is out of sight only if all its points lie beyond the same plane. With some too
        // near and some too far, it may still cross the view.
        m_IsAllTooNear &= point.z < -point.w;
        m_IsAllTooFar &= point.z > point.w;
        // Dividing by a w of zero or less would give no point or a mirrored one, so such a point
        // only marks that the span is unknown.
        if (point.w > 0) {
            const Vec2 projected{point.x / point.w, point.y / point.w};
            m_Span = {glm::min(m_Span.min, projected), glm::max(m_Span.max, projected)};
        } else {
            m_ReachesBehind = true;
        }
    }

    Rect InPixels(Vec2 screenSize) const
    {
        // Both flags start true, so a span without points ends here too, before its infinite
        // bounds are used.
        if (m_IsAllTooNear || m_IsAllTooFar) {
            return {};
        }
        const Vec2 half = screenSize / 2.0f;
        // Clip space runs from -1 to 1: on a screen 800 wide, x = -0.5 becomes 0.5 * 400 = 200. If
        // a point lies behind the eye, the whole screen stands in as an upper bound.
        return m_ReachesBehind ? Rect{{}, screenSize} : Rect{(m_Span.min + 1.0f) * half, (m_Span.max + 1.0f) * half};
    }

private:
    Rect m_Span{Vec2(INFINITY), Vec2(-INFINITY)};
    bool m_IsAllTooNear = true;
    bool m_IsAllTooFar = true;
    bool m_ReachesBehind = false;
};

Color TintOf(const Paint& paint)
{
    return paint.material ? paint.tint * paint.material->color : paint.tint;
}

bool IsAdditive(const Paint& paint)
{
    return paint.additive || (paint.material && paint.material->additive);
}

uint8_t ToByte(float channel)
{
    return static_cast<uint8_t>(Clamp01(channel) * UINT8_MAX + 0.5f);
}

// A premultiplied colour without alpha hides nothing, so added light needs no blend mode of its own.
Pixel Premultiplied(const Color& color, bool additive)
{
    // Alpha is clamped before the product and the channels after it, so a red of 2 at alpha 0.5
    // still gives 255.
    const float alpha = Clamp01(color.a);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(additive ? 0 : alpha)};
}

// The product of two matrices, in the same steps as glm's own so that every vertex comes out the same to the bit.
// Written here, it is inlined where glm's is a call.
Mat4 Times(const Mat4& a, const Mat4& b)
{
    const auto column = [&](int i) { return a[0] * b[i][0] + a[1] * b[i][1] + a[2] * b[i][2] + a[3] * b[i][3]; };
    return {column(0), column(1), column(2), column(3)};
}

void AppendIndices(std::vector<uint32_t>& into, std::span<const uint32_t> indices, uint32_t first)
{
    // The old size is taken before growing, as that is where the new indices go. With first = 8,
    // index 2 becomes 10.
    const size_t start = into.size();
    into.resize(start + indices.size());
    std::ranges::transform(indices, into.begin() + static_cast<ptrdiff_t>(start),
                           [first](uint32_t index) { return first + index; });
}

// A point through a matrix, in glm's steps as Times is.
Vec4 Transformed(const Mat4& m, const Vec4& v)
{
    return (m[0] * v.x + m[1] * v.y) + (m[2] * v.z + m[3] * v.w);
}

} // namespace

void DrawList::Reset(Vec2 screenSize)
{
    // The size comes first because SetView builds the bottom clip from it. Clear comes before
    // SetView so that no masks are left to be lowered into the new list.
    m_ScreenSize = screenSize;
    Clear({0, 0, 0, 1});
    SetView(Mat4(1));
}

void DrawList::Clear(Color background)
{
    m_Background = background;
    m_Vertices.clear();
    // Batches stay in the vector so that their index storage can be reused. Their textures are let
    // go here, or an unused batch would keep a picture alive.
    for (Batch& batch : std::span(m_Batches).first(m_BatchCount)) {
        batch.texture = nullptr;
        batch.indices.clear();
    }
    m_BatchCount = 0;
    m_Masks.clear();
}

void DrawList::SetView(const Mat4& worldToClip, Quat viewRotation)
{
    m_WorldToClip = worldToClip;
    m_ViewRotation = viewRotation;
    EndClipsAndMasks();
}

void DrawList::EndClipsAndMasks()
{
    while (!m_Masks.empty()) {
        PopMask();
    }
    // The bottom clip is the whole screen. PopClip never removes it, so that back() stays valid.
    m_Clips.assign(1, {{}, m_ScreenSize});
}

void DrawList::Add(const Mesh& mesh, const Mat4& localToWorld, const Paint& paint)
{
    if (mesh.IsEmpty()) {
        return;
    }
    // The overload that takes spans makes no such check, so whoever calls it directly answers for
    // the indices.
    if (mesh.indices.size() % 3 != 0 || std::ranges::max(mesh.indices) >= mesh.vertices.size()) {
        throw InvalidArgumentError("A mesh's triangles do not match its vertices");
    }
    Add(mesh.vertices, mesh.indices, localToWorld, paint);
}

// The most common mesh by far, for sprites, particles and glyphs. It comes out as Add would make it, with less work:
// its corners share their products, and all of them take the tinted white.
void DrawList::AddQuad(const Rect& rect, const Rect& uv, const Mat4& localToWorld, const Paint& paint)
{
    // Written as a negation, the test also turns away an alpha that is not a number.
    if (!(paint.tint.a > 0)) {
        return;
    }
    // Each corner is toClip * (x, y, 0, 1), summed as glm sums it: (x part + y part) + (z part + w part).
    const Mat4 toClip = Times(m_WorldToClip, localToWorld);
    const Vec4 lowX = toClip[0] * rect.min.x;
    const Vec4 highX = toClip[0] * rect.max.x;
    const Vec4 lowY = toClip[1] * rect.min.y;
    const Vec4 highY = toClip[1] * rect.max.y;
    const Vec4 rest = toClip[2] * 0.0f + toClip[3];
    const std::array<Vec4, 4> corners{(lowX + lowY) + rest, (lowX + highY) + rest, (highX + highY) + rest,
                                      (highX + lowY) + rest};
    ScreenSpan span;
    for (const Vec4& corner : corners) {
        span.Add(corner);
    }
    // Coverage is known before anything is stored, so a hidden quad leaves no vertices to take
    // back.
    const Rect covered = Intersection(span.InPixels(m_ScreenSize), m_Clips.back());
    if (!HasArea(covered)) {
        return;
    }
    const Pixel color = Premultiplied(TintOf(paint), IsAdditive(paint));
    const auto first = static_cast<uint32_t>(m_Vertices.size());
    m_Vertices.resize(first + corners.size());
    DeviceVertex* added = &m_Vertices[first];
    added[0] = {corners[0], uv.min, color};
    added[1] = {corners[1], {uv.min.x, uv.max.y}, color};
    added[2] = {corners[2], uv.max, color};
    added[3] = {corners[3], {uv.max.x, uv.min.y}, color};
    AppendIndices(BatchFor(StateFor(paint), covered).indices, kQuadIndices, first);
}

void DrawList::Add(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const Mat4& localToWorld,
                   const Paint& paint)
{
    if (!(paint.tint.a > 0)) {
        return;
    }
    const auto first = static_cast<uint32_t>(m_Vertices.size());
    const Rect covered = Append(vertices, localToWorld, paint);
    if (!HasArea(covered)) {
        // Append has already stored the vertices. No index refers to them yet, so cutting the
        // array back undoes it.
        m_Vertices.resize(first);
        return;
    }
    AppendIndices(BatchFor(StateFor(paint), covered).indices, indices, first);
}

// Adds the transformed vertices at the end of the array and returns the part of the current clip
// that they span. Callers note the array's size beforehand, to offset their indices.
Rect DrawList::Append(std::span<const Vertex> vertices, const Mat4& localToWorld, const Paint& paint)
{
    const Mat4 toClip = Times(m_WorldToClip, localToWorld);
    const Color tint = TintOf(paint);
    const bool additive = IsAdditive(paint);
    const Pixel tintedWhite = Premultiplied(tint, additive);
    ScreenSpan span;
    for (const Vertex& vertex : vertices) {
        const Vec4 position = Transformed(toClip, Vec4(vertex.position, 1));
        span.Add(position);
        const Pixel color = vertex.color == Color{} ? tintedWhite : Premultiplied(vertex.color * tint, additive);
        m_Vertices.push_back({position, vertex.uv, color});
    }
    return Intersection(span.InPixels(m_ScreenSize), m_Clips.back());
}

DrawList::State DrawList::StateFor(const Paint& paint) const
{
    return {.texture = paint.texture,
            .clip = m_Clips.back(),
            .darkTint = {paint.darkTint.r, paint.darkTint.g, paint.darkTint.b},
            .gray = paint.material && paint.material->gray,
            .repeats = paint.repeats,
            .maskDepth = static_cast<int>(m_Masks.size())};
}

// A mesh may join an earlier draw call if it touches nothing drawn since. So the icons and labels of a list, which
// alternate between textures, still come to a few calls.
DrawList::Batch& DrawList::BatchFor(const State& state, const Rect& covered)
{
    // The state is compared before the overlap, since joining a batch draws the mesh after what
    // that batch holds. An icon may pass over a label's batch to join earlier icons, but if it
    // overlaps the label, the search ends and it gets a new batch on top.
    for (size_t back = 1; back <= std::min(m_BatchCount, kBatchSearchDepth); ++back) {
        Batch& batch = m_Batches[m_BatchCount - back];
        if (batch.state == state) {
            batch.covered = {glm::min(batch.covered.min, covered.min), glm::max(batch.covered.max, covered.max)};
            return batch;
        }
        if (batch.covered.Overlaps(covered)) {
            break;
        }
    }
    // Slots beyond the count are left from earlier lists with their indices emptied, so only the
    // other fields are set below.
    if (m_BatchCount == m_Batches.size()) {
        m_Batches.emplace_back();
    }
    Batch& batch = m_Batches[m_BatchCount++];
    batch.state = state;
    // The batch shares ownership of the texture, which must therefore already be held by a
    // shared_ptr.
    batch.texture = state.texture ? state.texture->shared_from_this() : nullptr;
    batch.covered = covered;
    return batch;
}

void DrawList::PushClip(const Rect& rect, const Mat4& localToWorld)
{
    const Rect clip = Project(rect, localToWorld);
    // Project has already cut the rectangle to the current clip, so nested clips can only narrow.
    // An empty one is pushed as well, to keep each PopClip matched with its push.
    m_Clips.push_back(HasArea(clip) ? Rect{glm::round(clip.min), glm::round(clip.max)} : Rect{});
}

void DrawList::PopClip()
{
    if (m_Clips.size() > 1) {
        m_Clips.pop_back();
    }
}

void DrawList::PushMask(const Mesh& mesh, const Mat4& localToWorld, const Texture* texture)
{
    const Paint paint{texture};
    const auto first = static_cast<uint32_t>(m_Vertices.size());
    Mask mask{StateFor(paint), Append(mesh.vertices, localToWorld, paint), mesh.indices};
    // The indices are made absolute and kept with the mask, so that PopMask can draw the same
    // vertices again without adding them twice.
    for (uint32_t& index : mask.indices) {
        index += first;
    }
    mask.state.pass = Pass::RaiseMask;
    AddMaskPass(mask);
    m_Masks.push_back(std::move(mask));
}

void DrawList::PopMask()
{
    if (m_Masks.empty()) {
        return;
    }
    Mask& mask = m_Masks.back();
    mask.state.pass = Pass::LowerMask;
    // Lowering happens at the depth that raising led to: the first mask is raised at depth 0, its
    // contents are drawn at 1, and it is lowered at 1.
    ++mask.state.maskDepth;
    AddMaskPass(mask);
    m_Masks.pop_back();
}

void DrawList::AddMaskPass(const Mask& mask)
{
    if (HasArea(mask.covered)) {
        std::ranges::copy(mask.indices, std::back_inserter(BatchFor(mask.state, mask.covered).indices));
    }
}

Rect DrawList::Project(const Rect& rect, const Mat4& localToWorld) const
{
    const Mat4 toClip = Times(m_WorldToClip, localToWorld);
    ScreenSpan span;
    for (const Vertex& corner : QuadCorners(rect, {})) {
        span.Add(Transformed(toClip, Vec4(corner.position, 1)));
    }
    // The result is the box around the four projected corners, so for a turned rectangle it is
    // larger than the shape itself.
    return Intersection(span.InPixels(m_ScreenSize), m_Clips.back());
}

bool DrawList::IsVisible(const Rect& rect, const Mat4& localToWorld) const
{
    return HasArea(Project(rect, localToWorld));
}

float DrawList::PixelsPerUnit(const Mat4& localToWorld) const
{
    const Mat4 toClip = Times(m_WorldToClip, localToWorld);
    // Clip space is 2 wide, hence the half: an x axis of length 0.01 on a screen 800 wide is 4
    // pixels. Dividing by the origin's w makes the scale that of the local origin, and an origin
    // behind the eye gives 0.
    const auto pixelsAlong = [&](int axis) { return glm::length(Vec2(toClip[axis]) * m_ScreenSize / 2.0f); };
    return toClip[3].w > 0 ? std::max(pixelsAlong(0), pixelsAlong(1)) / toClip[3].w : 0;
}

} // namespace Vantor
