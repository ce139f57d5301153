/*
 * Draws a DrawList with OpenGL ES 3 and decides which pictures keep storage in the graphics
 * memory. Upload must come before Draw: it fills the vertex and index buffers and stores the
 * textures that Draw then looks up. Pictures in the list are stored whole, while those wanted soon
 * are stored piece by piece within a time budget, with the progress kept in their StoredTexture.
 * Requests to release or keep pictures wait in the globals until a device's next Upload. The
 * context must be current whenever a device is made or used.
 */
#include "Engine/Render/Device.h"

#include "Engine/Render/Texture.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <cmath>
#include <ctime>
#include <set>
#include <utility>

namespace Vantor {
namespace {

// A count and not a flag, so that each device can compare it with the last value it saw, and one
// device's answer does not hide the request from another.
std::atomic<int> g_ReleaseRequests = 0;
// The textures named to be given up, each with the count of such requests when it was named; on the main thread.
int g_NamedReleases = 0;
// Weak, so that naming a picture does not keep it alive.
std::vector<std::pair<int, std::weak_ptr<const Texture>>> g_Named;
constexpr size_t kMostNamed = 1024;
std::vector<std::weak_ptr<const Texture>> g_LastDrawn; // on the main thread
std::vector<std::weak_ptr<const Texture>> g_Kept;      // on the main thread

// Rows are uploaded from the top, and OpenGL takes the first as v = 0. Turning v over lets the
// list's uv have 1 at the top.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 texel;
out vec4 tint;
void main() {
    gl_Position = position;
    texel = vec2(uv.x, 1.0 - uv.y);
    tint = color;
})";

// Blending two mip-maps doubles the work of a software renderer. The bias picks the larger one, which stays sharp.
constexpr const char* kFragmentStart = R"(
precision highp float;
uniform sampler2D picture;
uniform vec3 darkTint;
uniform float gray;
in vec2 texel;
in vec4 tint;
out vec4 result;
void main() {
    vec4 source = texture(picture, texel, -0.45);
    result = source * tint;
)";

// Each end closes the main function that kFragmentStart opens, and their order must match the
// indices by which Apply picks a program. Colours are premultiplied, so `source.a - source.rgb` is
// the picture's darkness: opaque black takes on the whole dark tint, opaque white none. The last
// end drops texels under half alpha, which keeps them out of the stencil.
constexpr std::array kFragmentEnds{
    "}",
    R"(
    result.rgb += (source.a - source.rgb) * darkTint * tint.a;
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))), gray);
})",
    "if (source.a < 0.5) { discard; } }",
};

GLuint Link(const char* fragmentEnd)
{
    const GLuint program = glCreateProgram();
    const auto attach = [program](GLenum kind, const char* start, const char* end) {
        // The version must be the very first line of a shader, and the raw strings begin with a
        // line break, so it is a piece of its own.
        const std::array sources{"#version 300 es\n", start, end};
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, sources.size(), sources.data(), nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader; it lives on while attached to the program.
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, kVertexShader, "");
    attach(GL_FRAGMENT_SHADER, kFragmentStart, fragmentEnd);
    glLinkProgram(program);
    // A shader that failed to compile makes the link fail as well, so this one check covers both.
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        throw Error("The graphics driver cannot build an OpenGL ES 3 shader");
    }
    return program;
}

void DescribeVertices()
{
    using Layout = DrawList::DeviceVertex;
    const auto describe = [](GLuint location, int count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(location);
        // Bytes are normalized, so a colour of 255 reaches the shader as 1.0. The call ties the
        // attribute to the buffer bound at that moment, so the vertex buffer must be bound first.
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Layout), reinterpret_cast<void*>(offset));
    };
    describe(0, 4, GL_FLOAT, offsetof(Layout, position));
    describe(1, 2, GL_FLOAT, offsetof(Layout, uv));
    describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Layout, color));
}

void StoreCoverage(const Texture& texture)
{
    // Rows have one byte a pixel. By the default alignment of 4, a page 5 wide would be read as if
    // its rows were 8 bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 texture.Coverage().data());
    // Every channel reads the coverage, which makes a glyph premultiplied white. The shaders can
    // then tint it like any picture.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    // The default filter expects mip-maps, and without them the texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

// The main thread's own time, which waiting and sleeping do not add to.
double ThreadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

constexpr double kBytesPerMiB = 1 << 20;

// Pictures are copied in by bands of at most this many bytes, so that storing ahead keeps to its share.
constexpr size_t kBandBytes = size_t{256} << 10;

constexpr GLenum kDxt5 = 0x83F3; // COMPRESSED_RGBA_S3TC_DXT5_EXT

bool HasExtension(std::string_view name)
{
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        if (const auto* extension = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i));
            extension && extension == name) {
            return true;
        }
    }
    return false;
}

// The stencil counts the masks that cover a pixel.
void ApplyMasking(DrawList::Pass pass, int depth)
{
    using enum DrawList::Pass;
    const bool paints = pass == Color;
    glColorMask(paints, paints, paints, paints);
    if (paints && depth == 0) {
        // Outside all masks every pixel may be painted, whatever the stencil holds.
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // Raising at depth 0 turns 0 into 1 under the mask, colour at depth 1 then paints only there,
    // and lowering at depth 1 brings back 0. A nested mask raises at depth 1, so it counts only
    // inside the outer one.
    glStencilFunc(GL_EQUAL, depth, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : pass == RaiseMask ? GL_INCR : GL_DECR);
}

} // namespace

// The counters start at their present values, so requests made before this device existed do not
// concern it.
Device::Device(bool isEveryFrame)
    : m_White(Texture::FromBitmap({1, 1, {{UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX}}})),
      m_ReleasesSeen(g_ReleaseRequests),
      m_NamedReleasesSeen(g_NamedReleases),
      m_IsStoringAhead(isEveryFrame),
      m_SamplesBlocks(HasExtension("GL_EXT_texture_compression_s3tc")),
      m_UploadedMs(ThreadMs())
{
    Texture::DecodeAhead();
    if (m_IsStoringAhead) {
        Texture::AddStorer(1);
    }
    std::ranges::transform(kFragmentEnds, m_Programs.begin(), Link);
    m_DarkTintLocation = glGetUniformLocation(m_Programs[kRecolor], "darkTint");
    m_GrayLocation = glGetUniformLocation(m_Programs[kRecolor], "gray");

    glGenBuffers(1, &m_VertexBuffer);
    glGenBuffers(1, &m_IndexBuffer);
    // Both buffers stay bound from here on. Upload and Draw rely on that and bind neither.
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
    DescribeVertices();

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // For premultiplied colours the source is added whole: half-transparent red (0.5, 0, 0, 0.5)
    // over white gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Batches without a texture are drawn with this one, so it is stored before any list comes and
    // is exempt from releases.
    Store(m_White);
}

// The context frees the storage; the pictures learn that this device no longer holds them.
Device::~Device()
{
    // A picture that is partly stored stands in both lists; the set has it told only once.
    std::set<TexturePtr> held;
    for (const auto& [weak, stored] : m_Textures) {
        if (const TexturePtr texture = weak.lock(); texture && stored.handle != 0) {
            held.insert(texture);
        }
    }
    for (const auto& weak : m_Ahead) {
        if (const TexturePtr texture = weak.lock()) {
            held.insert(texture);
        }
    }
    for (const TexturePtr& texture : held) {
        texture->MarkDropped();
    }
    if (m_IsStoringAhead) {
        Texture::AddStorer(-1);
        g_LastDrawn.clear();
    }
}

void Device::ReleaseUndrawn()
{
    ++g_ReleaseRequests;
}

void Device::Release(const std::vector<std::weak_ptr<const Texture>>& textures)
{
    // Counted up first, so that the new entries carry a number above what any device has seen.
    ++g_NamedReleases;
    std::erase_if(g_Named, [](const auto& named) { return named.second.expired(); });
    for (const auto& texture : textures) {
        g_Named.emplace_back(g_NamedReleases, texture);
    }
    // The oldest names go first: of 1030 the first 6 are forgotten, and this request no longer
    // releases those pictures.
    if (g_Named.size() > kMostNamed) {
        g_Named.erase(g_Named.begin(), g_Named.end() - kMostNamed);
    }
}

void Device::Keep(const std::vector<std::weak_ptr<const Texture>>& textures)
{
    g_Kept = textures;
}

std::vector<std::weak_ptr<const Texture>> Device::LastDrawn()
{
    return g_LastDrawn;
}

void Device::Upload(const DrawList& list)
{
    // Read once, because the count may rise meanwhile. A later request then differs from the value
    // stored here and is met by the next upload.
    const int requests = g_ReleaseRequests;
    const bool isAllUndrawn = std::exchange(m_ReleasesSeen, requests) != requests;
    // Of the named ones, those that this device has not yet seen.
    std::vector<const Texture*> named;
    // If this device last saw request 5 and the count is now 7, the names from 6 and 7 are taken.
    // When everything undrawn goes anyway, the names add nothing.
    if (const int seen = std::exchange(m_NamedReleasesSeen, g_NamedReleases);
        !isAllUndrawn && seen != g_NamedReleases) {
        for (const auto& [request, weak] : g_Named) {
            if (request > seen) {
                named.push_back(weak.lock().get());
            }
        }
        std::ranges::sort(named);
    }
    std::vector<const Texture*> kept;
    if (isAllUndrawn || !named.empty()) {
        // With this entry the list cannot be empty while a release is due, so `!kept.empty()`
        // below also tells whether there is one.
        kept.push_back(m_White.get());
        for (const DrawList::Batch& batch : list.Batches()) {
            kept.push_back(batch.texture.get());
        }
        // Those being stored ahead are wanted by the next scene.
        for (const auto& weak : m_Ahead) {
            kept.push_back(weak.lock().get());
        }
        for (const auto& weak : g_Kept) {
            kept.push_back(weak.lock().get());
        }
        std::ranges::sort(kept);
    }
    std::erase_if(m_Textures, [&](const auto& entry) {
        const TexturePtr texture = entry.first.lock();
        const bool isReleased = !kept.empty() && !std::ranges::binary_search(kept, texture.get()) &&
                                (isAllUndrawn || std::ranges::binary_search(named, texture.get()));
        const bool isGone = !texture || isReleased;
        if (isGone) {
            // An entry that has no storage yet has handle 0, which OpenGL ignores.
            glDeleteTextures(1, &entry.second.handle);
            if (texture) {
                texture->MarkDropped();
            }
        }
        return isGone;
    });
    // The batches share one index buffer, joined in their order; Draw must walk them in the same
    // order to find each part.
    m_Indices.clear();
    if (m_IsStoringAhead) {
        g_LastDrawn.clear();
    }
    const Texture* last = nullptr;
    for (const DrawList::Batch& batch : list.Batches()) {
        m_Indices.insert(m_Indices.end(), batch.indices.begin(), batch.indices.end());
        if (batch.texture) {
            Store(batch.texture);
            // Only neighbours are merged: pictures drawn as A, A, B, A are listed as A, B, A.
            if (m_IsStoringAhead && batch.texture.get() != last) {
                g_LastDrawn.emplace_back(batch.texture);
                last = batch.texture.get();
            }
        }
    }
    // New storage for each list spares waiting for frames that still read the old.
    glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(m_Indices).size_bytes(), m_Indices.data(), GL_STREAM_DRAW);
    if (m_IsStoringAhead) {
        StoreAhead();
    }
    m_UploadedMs = ThreadMs();
}

void Device::Store(const TexturePtr& texture)
{
    StoredTexture& stored = m_Textures[texture];
    if (stored.revision != texture->Revision()) {
        // With endless time StorePart cannot stop halfway, so a picture begun ahead is finished
        // here before it is drawn.
        Budget unlimited{.ms = INFINITY};
        StorePart(*texture, stored, unlimited);
        stored.revision = texture->Revision();
    }
}

void Device::StoreAhead()
{
    // Asking whether a kept picture is ready has it decoded, and then wanted.
    for (const auto& weak : g_Kept) {
        if (const TexturePtr texture = weak.lock(); texture && !m_Textures.contains(texture)) {
            texture->IsReady();
        }
    }
    std::ranges::move(Texture::TakeWanted(), std::back_inserter(m_Ahead));
    // The thread's work since the last upload ended, storing this list's own pictures included,
    // counts against the share. Were the share 8 ms and that work 5, 3 would be left; the result
    // may be negative.
    Budget budget{.ms = kStoreAheadMs - (ThreadMs() - m_UploadedMs)};
    size_t done = 0;
    // Until something has been charged to the budget the loop goes on even with no time left, so
    // that a run of busy frames cannot halt the storing altogether.
    for (; done < m_Ahead.size() && (!budget.hasMoved || budget.ms > 0); ++done) {
        const TexturePtr texture = m_Ahead[done].lock();
        if (!texture) {
            continue;
        }
        StoredTexture& stored = m_Textures[texture];
        if (stored.revision == texture->Revision()) {
            continue;
        }
        // Leaves `done` at this picture, so it stays at the head of the queue, and the next upload
        // resumes from the level and row in `stored`.
        if (!StorePart(*texture, stored, budget)) {
            break;
        }
        stored.revision = texture->Revision();
    }
    m_Ahead.erase(m_Ahead.begin(), m_Ahead.begin() + static_cast<std::ptrdiff_t>(done));
}

// The picture was decoded in the background as soon as it was loaded, and its levels made there. They are given
// storage at once, which each is then copied into: a driver need not move them again.
bool Device::StorePart(const Texture& texture, StoredTexture& stored, Budget& budget)
{
    if (!texture.Coverage().empty()) {
        // Writing storage that the frames under way still read would wait until they are drawn. So a page that new
        // glyphs were added to gets new storage, and the old goes once they are.
        if (stored.handle != 0) {
            glDeleteTextures(1, &stored.handle);
        }
        glGenTextures(1, &stored.handle);
        glBindTexture(GL_TEXTURE_2D, stored.handle);
        StoreCoverage(texture);
        // A coverage page is copied in one go and charged to no budget.
        return true;
    }
    if (stored.handle == 0) {
        glGenTextures(1, &stored.handle);
    }
    glBindTexture(GL_TEXTURE_2D, stored.handle);
    // Spends what the work since the mark cost.
    const auto spend = [&budget](double sinceMs) {
        budget.ms -= ThreadMs() - sinceMs;
        budget.hasMoved = true;
    };
    // Empty levels mean that no copying is under way, so the picture's levels are fetched and the
    // progress starts anew.
    if (stored.levels.empty()) {
        const double takenMs = ThreadMs();
        // A picture that cannot be decoded is reported once, and stays clear.
        stored.levels = {{{1, 1, {Pixel{}}}, {}}};
        Guarded([&] {
            stored.levels = texture.TakeLevels();
            for (TextureLevel& level : stored.levels) {
                // A driver that cannot sample the compressed blocks gets plain pixels in their
                // place.
                if (!m_SamplesBlocks && !level.blocks.empty()) {
                    UnpackBlocks(level);
                }
            }
        });
        stored.level = stored.row = 0;
        stored.hasStorage = false;
        // Taking them costs nothing unless another device holds the decoded levels and they are decoded again here.
        if (ThreadMs() - takenMs > 1) {
            spend(takenMs);
        }
    }
    if (!stored.hasStorage) {
        // The driver touches all of the new storage at once, which costs some ten times the copying into it. What it
        // costs is learnt from what it did, so that storage that does not fit waits for the next upload.
        double mib = 0;
        for (const TextureLevel& image : stored.levels) {
            const size_t bytes =
                image.blocks.empty() ? sizeof(Pixel) * image.width * image.height : image.blocks.size();
            mib += static_cast<double>(bytes) / kBytesPerMiB;
        }
        // At 2 ms per MiB, a picture of 1024 by 1024 pixels with all its levels, 5.3 MiB, is
        // expected to take 10.7 ms, and waits if 5 are left. If nothing has been charged yet it
        // goes ahead regardless, or one larger than the whole share would wait for ever.
        if (budget.hasMoved && mib * m_StorageMsPerMiB > budget.ms) {
            return false;
        }
        const double allocatedMs = ThreadMs();
        const auto count = static_cast<GLsizei>(stored.levels.size());
        const bool isBlocks = !stored.levels[0].blocks.empty();
        glTexStorage2D(GL_TEXTURE_2D, count, isBlocks ? kDxt5 : GL_RGBA8, stored.levels[0].width,
                       stored.levels[0].height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, count - 1);
        // A mip-map filter on a single level gains nothing; with several, the nearest is chosen
        // and only its texels are blended.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, count > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        // Dividing by a tiny size would magnify the error of the clock, so small pictures teach
        // nothing. Otherwise the old estimate and the new cost are averaged: 2 and 4 give 3.
        if (mib >= 0.25) {
            m_StorageMsPerMiB = (m_StorageMsPerMiB + (ThreadMs() - allocatedMs) / mib) / 2;
        }
        spend(allocatedMs);
        stored.hasStorage = true;
    }
    while (stored.level < std::ssize(stored.levels)) {
        // Checked before each band and not within it, so the last one may overrun the budget by
        // its own cost.
        if (budget.hasMoved && budget.ms <= 0) {
            return false;
        }
        TextureLevel& image = stored.levels[stored.level];
        // A band of blocks is whole rows of them: four of pixels each, and fewer in the last.
        const bool isBlocks = !image.blocks.empty();
        const int rowStep = isBlocks ? 4 : 1;
        // A block covers 4 by 4 pixels in 16 bytes, and a part of one counts whole: a width of 10
        // takes 3 blocks, or 48 bytes.
        const size_t stepBytes = isBlocks ? size_t{16} * ((image.width + 3) / 4) : sizeof(Pixel) * image.width;
        // A plain row of 1024 pixels has 4096 bytes, so a band takes 64 rows. At least one step is
        // copied, however wide it is, and no more than the level still has.
        const int steps = std::clamp(static_cast<int>(kBandBytes / stepBytes), 1,
                                     (image.height - stored.row + rowStep - 1) / rowStep);
        // The last row of blocks may reach past the picture: a height of 10 needs 3 rows of
        // blocks, but only 10 rows of pixels are named to OpenGL.
        const int rows = std::min(steps * rowStep, image.height - stored.row);
        const double copiedMs = ThreadMs();
        if (isBlocks) {
            // Only a level's last band can be short of whole blocks, so `stored.row` is a multiple
            // of 4 here, as both OpenGL and the index need.
            glCompressedTexSubImage2D(GL_TEXTURE_2D, stored.level, 0, stored.row, image.width, rows, kDxt5,
                                      static_cast<GLsizei>(steps * stepBytes),
                                      &image.blocks[stored.row / rowStep * stepBytes]);
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, stored.level, 0, stored.row, image.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                            &image.pixels[static_cast<size_t>(stored.row) * image.width]);
        }
        spend(copiedMs);
        stored.row += rows;
        if (stored.row == image.height) {
            // Frees the level's memory as soon as it is copied, not when the whole picture is.
            image = {};
            ++stored.level;
            stored.row = 0;
        }
    }
    // Leaves the levels empty, which is how the next call for a new revision knows to fetch them
    // again.
    stored.levels = {};
    texture.MarkStored();
    return true;
}

void Device::Draw(const DrawList& list) const
{
    const glm::ivec2 size = list.ScreenSize();
    const Color background = list.Background();
    const bool hasMasks = std::ranges::any_of(
        list.Batches(), [](const DrawList::Batch& batch) { return batch.state.pass != DrawList::Pass::Color; });
    glViewport(0, 0, size.x, size.y);
    // Clearing obeys the scissor and the colour mask, both of which the last batch of the previous
    // list may have left narrowed. They are reset first, or parts of the old picture would remain.
    glDisable(GL_SCISSOR_TEST);
    ApplyMasking(DrawList::Pass::Color, 0);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | (hasMasks ? GL_STENCIL_BUFFER_BIT : 0));
    glEnable(GL_SCISSOR_TEST);

    // Counts bytes into the joined index buffer, not indices: a batch of 6 four-byte indices moves
    // it on by 24.
    size_t offset = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        Apply(batch);
        glDrawElements(GL_TRIANGLES, batch.indices.size(), GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
        offset += std::span(batch.indices).size_bytes();
    }
}

void Device::Finish() const
{
    glFinish();
}

void Device::Apply(const DrawList::Batch& batch) const
{
    const DrawList::State& state = batch.state;
    if (state.pass != DrawList::Pass::Color) {
        glUseProgram(m_Programs[kMask]);
    } else if (state.gray || state.darkTint != Vec3(0)) {
        glUseProgram(m_Programs[kRecolor]);
        glUniform3f(m_DarkTintLocation, state.darkTint.r, state.darkTint.g, state.darkTint.b);
        glUniform1f(m_GrayLocation, state.gray);
    } else {
        glUseProgram(m_Programs[kPlain]);
    }
    // The lookup throws for a texture that Upload has not stored.
    glBindTexture(GL_TEXTURE_2D, m_Textures.at(batch.texture ? batch.texture : m_White).handle);
    // Wrapping belongs to the texture and not to the draw call, so it is set for each batch: one
    // may repeat a picture that the next one clamps.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, state.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    glScissor(ToInt(state.clip.min.x), ToInt(state.clip.min.y), ToInt(state.clip.Width()), ToInt(state.clip.Height()));
    ApplyMasking(state.pass, state.maskDepth);
}

Bitmap Device::DrawToBitmap(const DrawList& list) const
{
    const glm::ivec2 size = list.ScreenSize();
    Handle target = 0;
    std::array<Handle, 2> buffers{};
    glGenFramebuffers(1, &target);
    glGenRenderbuffers(buffers.size(), buffers.data());
    // Sends the drawing to a target of its own, with a stencil for the masks, in place of the
    // window. The list must have been uploaded already.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    const auto attach = [size](Handle buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(buffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);

    Draw(list);
    Bitmap image{size.x, size.y, std::vector<Pixel>(static_cast<size_t>(size.x) * size.y)};
    // The device counts rows from the bottom.
    for (int row = 0; row < size.y; ++row) {
        // In a picture 3 rows high, row 0 is read from the device's row 2.
        glReadPixels(0, size.y - 1 - row, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &image.pixels[row * size.x]);
    }
    // Deleting the bound framebuffer also binds the default one again.
    glDeleteFramebuffers(1, &target);
    glDeleteRenderbuffers(buffers.size(), buffers.data());
    return image;
}

} // namespace Vantor
