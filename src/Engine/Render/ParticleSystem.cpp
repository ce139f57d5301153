/*
 * Emits particles on a schedule and draws each as a textured quad whose place is computed afresh
 * from its seed and age, with no state carried from frame to frame. OnLateFrame advances the
 * clock, drops the dead and lets Emit and Spawn add births; a new particle holds little more than
 * its birth, life, seed and the node's placement. Draw has LookFor unfold the seed once, then
 * PathAt and Place turn the age into a matrix. DrawnBounds doesn't visit the particles but relies
 * on Reach, so a change to the motion in PathAt or Place must be matched there.
 */
#include "Engine/Render/ParticleSystem.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Keyframes.h"

#include <utility>

namespace Vantor {
namespace {

using Settings = ParticleSystem::Settings;

// Keeps the length of a round above zero, since Emit divides by it.
constexpr float kLeastDuration = 0.01f;
constexpr float kSwayRadiansPerSecond = 3;
// How far ahead Place looks to measure a velocity; Reach extends its age by the same step.
constexpr float kVelocitySample = 0.02f; // seconds

// Seeds the systems, apart from the generator that decides the game.
struct ParticleSeeds final : Object {
    uint64_t next = 1;
};

// Takes a number from the generator even when both ends are equal, so fixing a value doesn't shift
// the draws that follow.
float Pick(RandomSource& random, ParticleSystem::Range range)
{
    return Lerp(range[0], range[1], random.Range(0.0f, 1.0f));
}

// The list must not be empty; the callers make sure of that first.
template <typename T>
const T& Pick(RandomSource& random, const std::vector<T>& choices)
{
    return choices[random.Range(0, static_cast<int>(choices.size()))];
}

// A unit vector in the X-Y plane: 0 degrees is +X and 90 is +Y.
Vec3 Heading(float degrees)
{
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)), 0};
}

using Look = ParticleSystem::Look;

// Draws what the seed decides, in the order in which it always has been drawn.
Look LookFor(const Settings& settings, int seed)
{
    // A generator of its own makes the result depend on the settings and the seed alone. A draw
    // that is added, removed or moved changes every value after it.
    RandomSource random(seed);
    Look look{};
    // This is a plain pointer, so the settings' list has to keep the sprite alive for as long as
    // the look is used. A null entry may be picked; Draw skips it.
    look.sprite = settings.flipbook ? nullptr : Pick(random, settings.sprites).get();
    if (!settings.startColors.empty()) {
        look.startColor = Pick(random, settings.startColors);
    }
    look.width = Pick(random, settings.size);

    const Vec3 outward =
        settings.shape == EmitterShape::Sphere ? random.OnUnitSphere() : Heading(random.Range(0.0f, 360.0f));
    if (settings.shape == EmitterShape::Box) {
        const auto side = [&] { return random.Range(-0.5f, 0.5f); };
        look.start = settings.box * Vec3{side(), side(), side()};
    } else {
        // The root spreads births evenly over a disc: a quarter of the draws lie below 0.25 and
        // land within half the radius, which is a quarter of the area.
        const float reach = settings.shape == EmitterShape::Ring ? 1 : std::sqrt(random.Range(0.0f, 1.0f));
        look.start = outward * settings.radius * reach;
    }
    const Vec3 direction = settings.angle ? Heading(Pick(random, *settings.angle)) : outward;
    look.velocity = direction * Pick(random, settings.speed);
    look.orbit = Pick(random, settings.orbit);
    look.swayPhase = random.Range(0.0f, 2 * kPi);
    // Subtracted in PathAt, so that the sway is zero at birth and the particle starts exactly at
    // its start.
    look.swayStart = std::sin(look.swayPhase);

    look.rotation = Pick(random, settings.rotation);
    look.spin = Pick(random, settings.spin);
    return look;
}

// Where a particle is in its emitter's space.
Vec3 PathAt(const Settings& settings, const Look& look, float age)
{
    // Drag slows only the speed that it was born with.
    const float drag = settings.drag;
    // The integral of a speed that decays as exp(-drag * t). With a drag of 2, one second carries
    // a particle as far as 0.43 seconds at full speed, and it never gets beyond 0.5. Without drag
    // the formula would divide by zero, so the age itself serves.
    const float coasting = drag > 0 ? -std::expm1(-drag * age) / drag : age;
    Vec3 thrown = look.start + look.velocity * coasting;
    if (look.orbit != 0) {
        // Turned before gravity and sway are added, so these keep their directions while the
        // particle circles the emitter's centre.
        thrown = AngleAxis(look.orbit * age, kForward) * thrown;
    }
    Vec3 at = thrown + settings.gravity * (age * age / 2);
    if (settings.sway != 0) {
        const float sway = std::sin(look.swayPhase + age * kSwayRadiansPerSecond) - look.swayStart;
        at += kRight * (sway * settings.sway);
    }
    return at;
}

// The sides of a particle's square in the world.
struct Facing {
    Vec3 right;
    Vec3 up;
    // The length of the X axis alone serves both sides, so the sprite keeps its proportions under
    // an uneven scale.
    float scale;

    // The view's own sides are those of a particle that faces the camera.
    Facing(const Settings& settings, const Mat4& toWorld, Vec3 viewRight, Vec3 viewUp)
        : right(settings.flat ? Normalized(Vec3(toWorld[0])) : viewRight),
          up(settings.flat ? Normalized(Vec3(toWorld[1])) : viewUp),
          scale(glm::length(toWorld[0]))
    {}
};

// Takes the sprite's square, from 0 to 1 around its pivot, to where a particle is in the world.
Mat4 Place(const Settings& settings, const Look& look, float age, Vec2 size, const Mat4& toWorld, const Facing& facing)
{
    const Vec3 position = toWorld * Vec4(PathAt(settings, look, age), 1);
    const Vec3 right = facing.right;
    const Vec3 up = facing.up;
    size *= facing.scale;

    float degrees = look.rotation;
    degrees += look.spin * age;
    if (settings.stretch) {
        // The difference of two world positions takes in drag, orbit, gravity, sway and the node's
        // scale without a formula for each.
        const Vec3 later = toWorld * Vec4(PathAt(settings, look, age + kVelocitySample), 1);
        const Vec3 velocity = (later - position) / kVelocitySample;
        // Only the motion within the square's own plane can turn or lengthen it.
        const Vec2 seen{glm::dot(velocity, right), glm::dot(velocity, up)};
        degrees += glm::degrees(std::atan2(seen.y, seen.x));
        // The speed is already in world units, so this comes after the scaling above. At a speed
        // of 5, a stretch of 0.1 adds 0.5 to the length.
        size.x += glm::length(seen) * *settings.stretch;
    }
    const Vec3 turn = degrees == 0 ? kRight : Heading(degrees);
    // The columns are the turned sides, each as long as the sprite's size. At 90 degrees the X
    // side points along up and the Y side along minus right. The quad has no depth, so the third
    // column can be zero.
    return {Vec4((right * turn.x + up * turn.y) * size.x, 0), Vec4((up * turn.x - right * turn.y) * size.y, 0), Vec4(0),
            Vec4(position, 1)};
}

// Either end may be negative: from -3 to 2 the largest is 3.
float Largest(ParticleSystem::Range range)
{
    return std::max(std::abs(range[0]), std::abs(range[1]));
}

float Largest(const std::vector<float>& factors)
{
    // No keys mean a factor of 1, as in Draw. With keys the search starts at 0, so that factors
    // below 1 also tighten the bounds.
    float largest = factors.empty() ? 1 : 0;
    for (const float factor : factors) {
        largest = std::max(largest, std::abs(factor));
    }
    return largest;
}

// How far a matrix may carry a point from its origin, for each unit of the point's distance.
float Stretching(const Mat4& toWorld)
{
    const auto square = [&](int axis) { return glm::dot(Vec3(toWorld[axis]), Vec3(toWorld[axis])); };
    // This is never less than the true stretch, even for a skewed matrix, though often more: a
    // uniform scale of 2 gives 3.46.
    return std::sqrt(square(0) + square(1) + square(2));
}

// Bounds on PathAt and on Place, up to an age. `distance` is in the emitter's units; `speed` in them a
// second.
struct Reach {
    float distance;
    float speed;
    float quad; // of the sprite's corners from the particle's centre, for a width of 1 without a stretch

    Reach(const Settings& settings, float age)
    {
        // A box is centred on the emitter, so its farthest corner is half its diagonal away.
        const float start =
            settings.shape == EmitterShape::Box ? glm::length(settings.box) / 2 : std::abs(settings.radius);
        const float speed = Largest(settings.speed);
        const float gravity = glm::length(settings.gravity);
        const float sway = std::abs(settings.sway);
        // Drag is left out, as it can only shorten the way. The sway counts twice because the
        // difference of two sines reaches 2. A start of 1, speed 2, gravity 4 and sway 0.5 give 1
        // + 6 + 18 + 1 = 26 at an age of 3.
        distance = start + speed * age + gravity * age * age / 2 + 2 * sway;
        const float later = age + kVelocitySample;
        // An orbit moves a particle faster the farther out it is: the angle in radians a second
        // times the distance. The other terms are the largest speeds of the throw, gravity and
        // sway.
        this->speed = glm::radians(Largest(settings.orbit)) * (start + speed * later) + speed + gravity * later +
                      kSwayRadiansPerSecond * sway;
        quad = 0;
        for (const SpritePtr& sprite : settings.sprites) {
            if (sprite) {
                // The farther edge on each axis, seen from the pivot: a pivot of 0.25 leaves 0.75.
                // Adding both sides instead of taking the diagonal errs on the large side.
                const Vec2 corner = glm::max(glm::abs(sprite->pivot), glm::abs(1.0f - sprite->pivot));
                quad = std::max(quad, corner.x + corner.y * std::abs(sprite->pixelSize.y / sprite->pixelSize.x));
            }
        }
        // The sides of a flat particle follow the node's axes, which need not be square to each other.
        quad *= std::numbers::sqrt2_v<float>;
    }
};

} // namespace

VANTOR_CLASS(ParticleSystem);

void ParticleSystem::Load(const Fields& fields)
{
    // A new setting needs its own line below to be loaded from a template.
    Renderer::Load(fields);
    fields.Read("duration", settings.duration);
    fields.Read("loop", settings.loop);
    fields.Read("autoPlay", settings.autoPlay);
    fields.Read("prewarm", settings.prewarm);
    fields.Read("unscaled", settings.unscaled);
    fields.Read("delay", settings.delay);
    fields.Read("burst", settings.burst);
    fields.Read("rate", settings.rate);
    fields.Read("limit", settings.limit);
    fields.Read("shape", settings.shape);
    fields.Read("radius", settings.radius);
    fields.Read("box", settings.box);
    fields.Read("world", settings.world);
    fields.Read("life", settings.life);
    fields.Read("speed", settings.speed);
    fields.Read("angle", settings.angle);
    fields.Read("gravity", settings.gravity);
    fields.Read("drag", settings.drag);
    fields.Read("orbit", settings.orbit);
    fields.Read("sway", settings.sway);
    fields.Read("sprites", settings.sprites);
    fields.Read("flipbook", settings.flipbook);
    fields.Read("size", settings.size);
    fields.Read("sizes", settings.sizes);
    fields.Read("startColors", settings.startColors);
    fields.Read("lifeColors", settings.lifeColors);
    fields.Read("rotation", settings.rotation);
    fields.Read("spin", settings.spin);
    fields.Read("stretch", settings.stretch);
    fields.Read("flat", settings.flat);
    fields.Read("additive", settings.additive);
}

void ParticleSystem::Play()
{
    for (const auto& system : GetNode().GetAllInChildren<ParticleSystem>()) {
        // Starting again would begin the schedule anew and take another seed.
        if (!system->m_IsEmitting) {
            system->Start();
        }
    }
}

void ParticleSystem::Stop()
{
    for (const auto& system : GetNode().GetAllInChildren<ParticleSystem>()) {
        system->m_IsEmitting = false;
    }
}

void ParticleSystem::Clear()
{
    // Emission goes on. The gathered origins may stay stale until the next late frame, because
    // DrawnBounds first checks for particles.
    for (const auto& system : GetNode().GetAllInChildren<ParticleSystem>()) {
        system->m_Particles.clear();
    }
}

void ParticleSystem::OnEnable()
{
    if (settings.autoPlay) {
        Start();
    }
}

void ParticleSystem::OnDisable()
{
    m_IsEmitting = false;
    m_Particles.clear();
}

// Nothing is born before the late update, by when whoever shows the effect has also placed it.
void ParticleSystem::Start()
{
    m_IsEmitting = true;
    // During the delay the times given to Emit are negative, and no beat lies before zero.
    m_EmissionStart = m_Clock + settings.delay;
    m_Random = RandomSource(App().Service<ParticleSeeds>().next++);
    // Keeps the first births from being strewn along the way from an earlier run's position. Being
    // empty also tells OnLateFrame that this emission hasn't had its first frame.
    m_LastPosition.reset();
}

void ParticleSystem::OnLateFrame()
{
    // Taken before the clock moves, so that each frame's span begins where the last one ended.
    double from = m_Clock;
    m_Clock += settings.unscaled ? Time::UnscaledDelta() : Time::Delta();
    // The pass that drops the dead also finds where the living were born, which DrawnBounds needs.
    m_Origins = Nothing();
    m_LargestStretching = 0;
    std::erase_if(m_Particles, [this](const Particle& particle) {
        if (m_Clock - particle.birth >= particle.life) {
            return true;
        }
        Take(particle);
        return false;
    });
    // While particles remain this only grows, so it may outlast the particle that set it; the
    // bounds are then larger than needed, never too small.
    if (m_Particles.empty()) {
        m_LongestLife = 0;
    }
    // Comes after the pass above, so that particles still age and die once emission has stopped.
    if (!m_IsEmitting) {
        return;
    }
    const float longestLife = std::max(settings.life[0], settings.life[1]);
    // True only in the first frame after Start. With a longest life of 2 at a clock of 10, the
    // emission is moved back by 2 seconds and this frame catches up on its births. The new start
    // also replaces the delay.
    if (!m_LastPosition && settings.prewarm && settings.loop) {
        from -= longestLife;
        m_EmissionStart = from;
    }
    // After a long stall, what would have died by now need not be born.
    Emit(std::max(from, m_Clock - std::max(longestLife, Time::Delta())) - m_EmissionStart, m_Clock - m_EmissionStart);
}

// The times count from the start of the emission.
void ParticleSystem::Emit(double from, double to)
{
    const double round = std::max(settings.duration, kLeastDuration);
    const double end = settings.loop ? to : std::min(to, round);
    // Cleared in the frame that passes the round's end, yet the rest of that round is still
    // emitted below.
    m_IsEmitting = settings.loop || to < round;

    // A fast emitter spreads its particles along the way that it came in this frame.
    Mat4 origin = GetNode().LocalToWorld();
    const Vec3 position = origin[3];
    // Stores this frame's position and gives the last one, or the present one in the first frame.
    const Vec3 lastPosition = std::exchange(m_LastPosition, position).value_or(position);
    const auto everyBeat = [&](double interval, int count) {
        // Beats are multiples of the interval from `from` up to but not including `end`, so one on
        // the border of two frames is born once. At an interval of 0.1, a span from 0.25 to 0.42
        // holds beats 3 and 4, at 0.3 and 0.4.
        for (double beat = std::ceil(std::max(from, 0.0) / interval); beat * interval < end; ++beat) {
            origin[3] = Vec4(Lerp(lastPosition, position, (beat * interval - from) / (to - from)), 1);
            for (int i = 0; i < count; ++i) {
                // Births beyond the limit are lost, not put off.
                if (ParticleCount() >= settings.limit) {
                    return;
                }
                Spawn(m_EmissionStart + beat * interval, origin);
            }
        }
    };
    // The burst goes first, so it has the first claim on the room under the limit. Without a loop
    // only beat 0 lies before the end, which makes one burst.
    if (settings.burst > 0) {
        everyBeat(round, settings.burst);
    }
    if (settings.rate > 0) {
        everyBeat(1.0 / settings.rate, 1);
    }
}

void ParticleSystem::Spawn(double birth, const Mat4& origin)
{
    const float life = Pick(m_Random, settings.life);
    m_LongestLife = std::max(m_LongestLife, life);
    // The seed is all that is drawn for the looks here. Taking the newborn in at once puts it into
    // this frame's bounds.
    Take(m_Particles.emplace_back(birth, life, m_Random.Range(0, std::numeric_limits<int>::max()), origin,
                                  Stretching(origin)));
}

// Widens the bounds for one particle. They must be reset before the living are gathered, as
// OnLateFrame does.
void ParticleSystem::Take(const Particle& particle)
{
    m_Origins.Encapsulate(particle.origin[3]);
    m_LargestStretching = std::max(m_LargestStretching, particle.stretching);
}

std::optional<Bounds> ParticleSystem::DrawnBounds() const
{
    if (m_Particles.empty() ||
        std::ranges::none_of(settings.sprites, [](const SpritePtr& sprite) { return sprite != nullptr; })) {
        return Nothing();
    }
    // One reach at the longest life covers all the particles, whatever their ages.
    const Reach reach(settings, m_LongestLife);
    const float width = Largest(settings.size) * Largest(settings.sizes);
    const auto around = [&](const Bounds& centres, float stretching) {
        const float stretch = settings.stretch ? std::abs(*settings.stretch) * reach.speed * stretching : 0;
        // The distance and the width are in the emitter's units and need the stretching; the
        // stretch has already been brought to world units.
        const float radius = reach.distance * stretching + reach.quad * (width * stretching + stretch);
        return Bounds{centres.min - radius, centres.max + radius};
    };
    // These particles move with the node, so its present place is the only centre; the others stay
    // around the places of their births.
    if (!settings.world) {
        const Mat4& toWorld = GetNode().LocalToWorld();
        return around({toWorld[3], toWorld[3]}, Stretching(toWorld));
    }
    return around(m_Origins, m_LargestStretching);
}

void ParticleSystem::Draw(DrawList& list)
{
    // The frame's index below subtracts 1 from the count, and LookFor picks from the list, so
    // neither may see it empty.
    if (settings.sprites.empty()) {
        return;
    }
    const Mat4& nodeToWorld = GetNode().LocalToWorld();
    const Vec3 viewRight = list.ViewRotation() * kRight;
    const Vec3 viewUp = list.ViewRotation() * kUp;
    // Particles that follow the node share its axes, so one facing serves all; those left in the
    // world each have the axes of their birth.
    const std::optional<Facing> shared =
        settings.world ? std::nullopt : std::optional(Facing(settings, nodeToWorld, viewRight, viewUp));
    // Dropping the dead keeps the order, so later births are drawn on top.
    for (Particle& particle : m_Particles) {
        // Subtracted as doubles and only then narrowed, so ages stay fine however long the clock
        // has run.
        const auto age = static_cast<float>(m_Clock - particle.birth);
        // After a prewarm or a stall, a short-lived particle may be born with its life already
        // over; the next late frame drops it.
        if (age >= particle.life) {
            continue;
        }
        if (!particle.look) {
            particle.look = LookFor(settings, particle.seed);
        }
        const Look& look = *particle.look;
        const float progress = Clamp01(age / particle.life);
        // Of 4 sprites, a progress of 0.6 gives 2.4 and so frame 2; a progress of 1 would give 4
        // and is held at 3.
        const size_t frame = std::min<size_t>(progress * settings.sprites.size(), settings.sprites.size() - 1);
        const Sprite* sprite = settings.flipbook ? settings.sprites[frame].get() : look.sprite;
        if (!sprite) {
            continue;
        }

        Paint paint = PaintWith(sprite->texture.get());
        paint.additive = settings.additive;
        paint.tint = paint.tint * SampleKeys(settings.lifeColors, progress, {});
        if (look.startColor) {
            paint.tint = paint.tint * *look.startColor;
        }
        if (!(paint.tint.a > 0)) {
            continue;
        }
        const float width = look.width * SampleKeys(settings.sizes, progress, 1.0f);
        const Mat4& toWorld = settings.world ? particle.origin : nodeToWorld;
        const Facing facing = shared ? *shared : Facing(settings, toWorld, viewRight, viewUp);
        // The width sets the size and the height follows: a 64 by 32 sprite with a width of 2
        // becomes 2 by 1.
        const Mat4 placement =
            Place(settings, look, age, sprite->pixelSize * (width / sprite->pixelSize.x), toWorld, facing);
        // Puts the pivot at the origin: for a pivot of (0.5, 0) the square runs from -0.5 to 0.5
        // across and from 0 to 1 up.
        list.AddQuad({-sprite->pivot, 1.0f - sprite->pivot}, sprite->outerUv, placement, paint);
    }
}

} // namespace Vantor
