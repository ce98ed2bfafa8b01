#pragma once
// Particles: an emitter component that spawns, moves and draws small sprites.
//
// Contract
// - Main thread only.
// - Units: world units, seconds and degrees. Particles advance by the frame's game time, once
//   a frame after the animators (a time scale of 0 holds them); nothing moves in between.
//   Directions and positions come from the seeded Random (platform/random.h), so a run with
//   the same seed and the same frames gives the same particles.
// - A cycle lasts `duration` (at least kMinDuration). While emitting, a system spawns
//   `rateOverTime` particles a second and each burst's count when the cycle's time passes its
//   time (bursts outside [0, duration) never fire). A looping system starts a new cycle when
//   one ends; a non-looping one stops emitting at the end of its cycle.
// - A particle is born at the emitter (Cone: at its position, moving within `shapeAngle`
//   degrees either side of its up axis; Circle: inside `shapeRadius` of it, moving outwards),
//   at `startSpeed`, with `startLifetime`, `startSize` and `startColor`. It falls by
//   gravityModifier x kGravity, and dies once its age reaches its lifetime.
// - Local simulation keeps particles relative to the emitter's position and rotation (they
//   move with it); World leaves them where they were born. Scale never applies: speeds and
//   sizes are world units.
// - Drawing: each live particle draws its sprite (the material) centred on its pivot, its
//   larger side `size` world units, tinted by its colour, among the sprite drawers by
//   sortingLayerName and sortingOrder (platform/drawing.h). Without a sprite nothing draws,
//   but particles still live. At most maxParticles live at once; spawns past it are dropped.
// - Disabling the component or deactivating its object clears it and stops it; enabling it
//   again plays it from the start when playOnAwake is set.
// - Out-of-range values are set to the nearest sound one when the component awakes, with one
//   warning naming them: negative rates, burst counts, lifetimes and maxima become 0, a
//   shorter duration kMinDuration. Values set later are clamped the same way where used. An
//   unknown sorting layer draws in "Default" (platform/drawing.h).
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <vector>

#include "platform/affine.h"
#include "platform/component_type.h"
#include "platform/drawing.h"
#include "platform/math.h"
#include "platform/scene.h"

namespace lq {

// A value at a particle's birth and at its death, blended linearly by its age / lifetime.
// Scene files write it as [start, end].
template <class T>
struct OverLifetime {
    T start{};
    T end{};
};

// `count` particles at `time` seconds into each cycle. Scene files: {"time": 0, "count": 10}.
struct ParticleBurst {
    float time = 0;
    int count = 0;
};

enum class ParticleShape { Cone = 0, Circle = 1 };
enum class SimulationSpace { Local = 0, World = 1 };

struct Particle {
    Vec2 position;  // in the simulation space (see ParticleSystem::simulationToWorld)
    Vec2 velocity;  // units per second, same space
    float age = 0, lifetime = 0;
    float startSize = 0;
    Color startColor{1, 1, 1, 1};
    std::uint32_t serial = 0;  // counts the system's spawns; names the particle while it lives
};

// Scene fields: every public field below by its name, and "sprite" (a resource path, as for
// SpriteRenderer). Handlers by name: "Play", "Stop".
class ParticleSystem : public Component {
public:
    static void describe(TypeBuilder<ParticleSystem>& t);

    static constexpr float kGravity = 9.81f;      // units per second squared, downwards
    static constexpr float kMinDuration = 0.05f;  // seconds

    bool playOnAwake = true;
    bool loop = true;
    float duration = 5;       // seconds a cycle
    float startLifetime = 5;  // seconds
    float startSpeed = 5;     // units per second
    float startSize = 1;      // units
    Color startColor{1, 1, 1, 1};
    float gravityModifier = 0;
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25;                                              // Cone: degrees either side of up
    float shapeRadius = 1;                                              // Circle: units
    OverLifetime<float> sizeOverLifetime{1, 1};                         // multiplies startSize
    OverLifetime<Color> colorOverLifetime{{1, 1, 1, 1}, {1, 1, 1, 1}};  // multiplies startColor
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    // Changes what every particle draws, the living ones included.
    void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

    // Starts emitting from the start of a cycle; nothing while it emits already, or while
    // the component is not active and enabled.
    void play();
    // Stops emitting; living particles move on until they die.
    void stop();
    // Removes every particle; emitting goes on if it plays.
    void clear();
    // From play() until stop(), or, without loop, until the cycle has ended and the last
    // particle has died.
    bool isPlaying() const { return playing_; }
    // Playing, or any particle still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }

    // Seconds into the current cycle.
    float time() const { return time_; }
    // The living particles, oldest first (the drawing order). Valid until the next simulate.
    std::span<const Particle> particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Maps the simulation space to the world: the emitter's position and rotation for Local,
    // the identity for World.
    Affine2D simulationToWorld() const;
    float sizeOf(const Particle& p) const;
    Color colorOf(const Particle& p) const;

    // Moves the system on by `seconds` of game time (what each frame does; 0 or less: nothing).
    void simulate(float seconds);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void advance(float seconds);
    void emitOverSpan(float from, float to, float seconds);
    void emit(double count);
    Particle spawn(const Affine2D& frame);
    Affine2D emitterFrame() const;

    std::shared_ptr<Sprite> sprite_;
    std::vector<Particle> particles_;  // grows to its peak, then reused
    bool playing_ = false, emitting_ = false;
    float time_ = 0;
    float rateCarry_ = 0;  // the part of a particle the rate owes from earlier frames
    std::uint32_t serial_ = 0;
};

namespace codec_detail {
void readBurst(const nlohmann::json& j, ParticleBurst& out, FieldContext& ctx);
void readOverLifetime(const nlohmann::json& j, OverLifetime<float>& out, FieldContext& ctx);
void readOverLifetime(const nlohmann::json& j, OverLifetime<Color>& out, FieldContext& ctx);
}  // namespace codec_detail

template <>
struct FieldCodec<ParticleBurst> {
    static void read(const nlohmann::json& j, ParticleBurst& v, FieldContext& c) {
        codec_detail::readBurst(j, v, c);
    }
    static void remap(ParticleBurst&, const ObjectRemap&) {}
};

template <class T>
struct FieldCodec<OverLifetime<T>> {
    static void read(const nlohmann::json& j, OverLifetime<T>& v, FieldContext& c) {
        codec_detail::readOverLifetime(j, v, c);
    }
    static void remap(OverLifetime<T>&, const ObjectRemap&) {}
};

}  // namespace lq
