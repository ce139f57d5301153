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

constexpr float kLeastDuration = 0.01f;
constexpr float kSwayRadiansPerSecond = 3;
constexpr float kVelocitySample = 0.02f; // seconds

// Seeds the systems, apart from the generator that decides the game.
struct ParticleSeeds final : Object {
    uint64_t next = 1;
};

float Pick(RandomSource& random, ParticleSystem::Range range)
{
    return Lerp(range[0], range[1], random.Range(0.0f, 1.0f));
}

template <typename T>
const T& Pick(RandomSource& random, const std::vector<T>& choices)
{
    return choices[random.Range(0, static_cast<int>(choices.size()))];
}

Vec3 Heading(float degrees)
{
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)), 0};
}

// The way of one particle through its emitter's space.
class Flight {
public:
    Flight(const Settings& settings, RandomSource& random) : m_Settings(settings)
    {
        const Vec3 outward =
            settings.shape == EmitterShape::Sphere ? random.OnUnitSphere() : Heading(random.Range(0.0f, 360.0f));
        if (settings.shape == EmitterShape::Box) {
            const auto side = [&] { return random.Range(-0.5f, 0.5f); };
            m_Start = settings.box * Vec3{side(), side(), side()};
        } else {
            const float reach = settings.shape == EmitterShape::Ring ? 1 : std::sqrt(random.Range(0.0f, 1.0f));
            m_Start = outward * settings.radius * reach;
        }
        const Vec3 direction = settings.angle ? Heading(Pick(random, *settings.angle)) : outward;
        m_Velocity = direction * Pick(random, settings.speed);
        m_Orbit = Pick(random, settings.orbit);
        m_SwayPhase = random.Range(0.0f, 2 * kPi);
    }

    Vec3 At(float age) const
    {
        // Drag slows only the speed that it was born with.
        const float drag = m_Settings.drag;
        const float coasting = drag > 0 ? -std::expm1(-drag * age) / drag : age;
        const Vec3 thrown = AngleAxis(m_Orbit * age, kForward) * (m_Start + m_Velocity * coasting);
        const float sway = std::sin(m_SwayPhase + age * kSwayRadiansPerSecond) - std::sin(m_SwayPhase);
        return thrown + m_Settings.gravity * (age * age / 2) + kRight * (sway * m_Settings.sway);
    }

private:
    const Settings& m_Settings;
    Vec3 m_Start;
    Vec3 m_Velocity;
    float m_Orbit;
    float m_SwayPhase;
};

// Takes the sprite's square, from 0 to 1 around its pivot, to where a particle is in the world.
Mat4 Place(const Settings& settings, RandomSource& random, float age, Vec2 size, const Mat4& toWorld, Quat view)
{
    const Flight flight(settings, random);
    const Vec3 position = toWorld * Vec4(flight.At(age), 1);
    const float scale = glm::length(toWorld[0]);
    const Vec3 right = settings.flat ? Normalized(Vec3(toWorld[0])) : view * kRight;
    const Vec3 up = settings.flat ? Normalized(Vec3(toWorld[1])) : view * kUp;
    size *= scale;

    float degrees = Pick(random, settings.rotation);
    degrees += Pick(random, settings.spin) * age;
    if (settings.stretch) {
        const Vec3 velocity = (Vec3(toWorld * Vec4(flight.At(age + kVelocitySample), 1)) - position) / kVelocitySample;
        const Vec2 seen{glm::dot(velocity, right), glm::dot(velocity, up)};
        degrees += glm::degrees(std::atan2(seen.y, seen.x));
        size.x += glm::length(seen) * *settings.stretch;
    }
    const Vec3 turn = Heading(degrees);
    return {Vec4((right * turn.x + up * turn.y) * size.x, 0), Vec4((up * turn.x - right * turn.y) * size.y, 0), Vec4(0),
            Vec4(position, 1)};
}

} // namespace

VANTOR_CLASS(ParticleSystem);

void ParticleSystem::Load(const Fields& fields)
{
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
    m_EmissionStart = m_Clock + settings.delay;
    m_Random = RandomSource(App().Service<ParticleSeeds>().next++);
    m_LastPosition.reset();
}

void ParticleSystem::OnLateFrame()
{
    double from = m_Clock;
    m_Clock += settings.unscaled ? Time::UnscaledDelta() : Time::Delta();
    std::erase_if(m_Particles, [this](const Particle& particle) { return m_Clock - particle.birth >= particle.life; });
    if (!m_IsEmitting) {
        return;
    }
    const float longestLife = std::max(settings.life[0], settings.life[1]);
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
    m_IsEmitting = settings.loop || to < round;

    // A fast emitter spreads its particles along the way that it came in this frame.
    Mat4 origin = GetNode().LocalToWorld();
    const Vec3 position = origin[3];
    const Vec3 lastPosition = std::exchange(m_LastPosition, position).value_or(position);
    const auto everyBeat = [&](double interval, int count) {
        for (double beat = std::ceil(std::max(from, 0.0) / interval); beat * interval < end; ++beat) {
            origin[3] = Vec4(Lerp(lastPosition, position, (beat * interval - from) / (to - from)), 1);
            for (int i = 0; i < count; ++i) {
                if (ParticleCount() >= settings.limit) {
                    return;
                }
                Spawn(m_EmissionStart + beat * interval, origin);
            }
        }
    };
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
    m_Particles.push_back({birth, life, m_Random.Range(0, std::numeric_limits<int>::max()), origin});
}

void ParticleSystem::Draw(DrawList& list)
{
    if (settings.sprites.empty()) {
        return;
    }
    for (const Particle& particle : m_Particles) {
        const auto age = static_cast<float>(m_Clock - particle.birth);
        if (age >= particle.life) {
            continue;
        }
        const float progress = Clamp01(age / particle.life);
        RandomSource random(particle.seed);
        const size_t frame = std::min<size_t>(progress * settings.sprites.size(), settings.sprites.size() - 1);
        const SpritePtr& sprite = settings.flipbook ? settings.sprites[frame] : Pick(random, settings.sprites);
        if (!sprite) {
            continue;
        }

        Paint paint = PaintWith(sprite->texture.get());
        paint.additive = settings.additive;
        paint.tint = paint.tint * SampleKeys(settings.lifeColors, progress, {});
        if (!settings.startColors.empty()) {
            paint.tint = paint.tint * Pick(random, settings.startColors);
        }
        const float width = Pick(random, settings.size) * SampleKeys(settings.sizes, progress, 1.0f);
        const Mat4 placement = Place(settings, random, age, sprite->pixelSize * (width / sprite->pixelSize.x),
                                     settings.world ? particle.origin : GetNode().LocalToWorld(), list.ViewRotation());
        list.AddQuad({-sprite->pivot, 1.0f - sprite->pivot}, sprite->outerUv, placement, paint);
    }
}

} // namespace Vantor
