#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace Vantor {

// Where particles are born. All but a sphere lie in the node's X-Y plane (a box may have depth).
VANTOR_ENUM(EmitterShape, Disc, Ring, Sphere, Box);

// Emits and draws short-lived sprites. Lengths are in its node's units, so it serves in the world and in forms alike.
// A particle's whole path follows from its seed and age, so particles that are never drawn cost next to nothing; what
// the seed decides is kept from the first time that it is drawn.
class ParticleSystem final : public Renderer {
public:
    // Each particle takes a value between the two ends; a template may give one number for both.
    using Range = Vec2;

    struct Settings {
        // Emission
        float duration = 1;
        bool loop = false;
        bool autoPlay = true; // whenever it is enabled
        bool prewarm = false; // a loop starts as if it had long been running
        bool unscaled = false;
        float delay = 0;
        int burst = 0;  // at the start of each round
        float rate = 0; // a second
        int limit = 200;

        // Birth and movement
        EmitterShape shape = EmitterShape::Disc;
        float radius = 0;
        Vec3 box{};
        bool world = false; // particles stay behind when the node moves
        Range life{1};
        Range speed{0};             // away from the centre
        std::optional<Range> angle; // or in this direction: degrees from +X toward +Y
        Vec3 gravity{};
        float drag = 0;
        Range orbit{0}; // degrees a second about the node's Z
        float sway = 0; // how far it wanders from side to side

        // Looks
        std::vector<SpritePtr> sprites; // one for each particle
        bool flipbook = false;          // or all of them in turn
        Range size{1};                  // the width
        std::vector<float> sizes;       // factors over its life
        std::vector<Color> startColors; // one for each particle
        std::vector<Color> lifeColors;  // factors over its life
        Range rotation{0};
        Range spin{0};
        std::optional<float> stretch; // its +X points along its path, longer by the way of so many seconds
        bool flat = false;            // it lies in the node's X-Y plane instead of facing the camera
        bool additive = false;
    };

    void Load(const Fields& fields) override;
    void Draw(DrawList& list) override;
    std::optional<Bounds> DrawnBounds() const override;

    // These act on the active systems below the node too. Play leaves one that is emitting alone;
    // after Stop the particles live out their time.
    void Play();
    void Stop();
    void Clear();

    bool IsEmitting() const { return m_IsEmitting; }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    // The seconds of one round of emission.
    float Duration() const { return settings.duration; }

    Settings settings;

    // What a particle's seed decides, worked out when it is first drawn.
    struct Look {
        Vec3 start;    // in the emitter's space
        Vec3 velocity; // that it was born with
        float orbit;
        float swayPhase;
        float swayStart;      // the sine of the phase
        const Sprite* sprite; // none in a flipbook
        std::optional<Color> startColor;
        float width;
        float rotation;
        float spin;
    };

private:
    struct Particle {
        double birth;
        float life;
        int seed;
        Mat4 origin;      // the node's placement at its birth
        float stretching; // of the origin, see Stretching
        std::optional<Look> look;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void Start();
    void Emit(double from, double to);
    void Spawn(double birth, const Mat4& origin);
    void Take(const Particle& particle);

    std::vector<Particle> m_Particles;
    float m_LongestLife = 0; // of the particles since there were none
    // Around the births of the particles, and the largest stretching among them.
    Bounds m_Origins = Nothing();
    float m_LargestStretching = 0;
    RandomSource m_Random{0};
    double m_Clock = 0;
    double m_EmissionStart = 0;
    std::optional<Vec3> m_LastPosition;
    bool m_IsEmitting = false;
};

} // namespace Vantor
