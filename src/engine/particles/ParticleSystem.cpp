/*
 * Moves, ages and emits particles for each ParticleSystem component, and reads and settles its
 * scene values. A component registers its id in awake; from then on the Animation-phase system
 * calls simulate with the frame's game time while the component is active and enabled. simulate
 * first advances the living particles, then walks the emission clock through the step, going
 * through emitOverSpan and emit to spawn. Two flags steer this: emitting_ means the clock is
 * running, while playing_ also covers the particles that outlive it.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/particles/Particles.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/random.h"
#include "platform/time.h"

namespace lq {

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;
// A frame far longer than a cycle wraps it this many times at most; the rest is dropped, so
// a stalled frame cannot spin.
constexpr int kMaxCyclesPerStep = 64;

float lerp(float a, float b, float t) { return a + (b - a) * t; }
// NaN reads as the bound.
float atLeast(float v, float bound) { return v >= bound ? v : bound; }
float nonNegative(float v) { return atLeast(v, 0); }

// A lifetime of zero, or one that is NaN, reads as the end of life, which avoids dividing by it.
float lifeFraction(const Particle& p) {
    return p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

namespace engine {
namespace {

// Holds ids and not pointers, so a component destroyed between frames resolves to null and is
// skipped, then dropped from the list.
class ParticleSystems {
public:
    ~ParticleSystems();
    void add(ComponentId id) { systems_.push_back(id); }

    void advance() {
        const float dt = Time::deltaTime();
        for (ComponentId id : systems_) {
            auto* p = dynamic_cast<ParticleSystem*>(scene_detail::resolve(id));
            if (p && p->isActiveAndEnabled()) p->simulate(dt);
        }
        std::erase_if(systems_, [](ComponentId id) { return !scene_detail::resolve(id); });
    }

private:
    std::vector<ComponentId> systems_;  // awoken ones, in awake order
};

// Not an owner; awake registers through it. Nothing else calls add, so a component that awakes
// while this is null is not advanced by this class later.
ParticleSystems* gParticles = nullptr;

ParticleSystems::~ParticleSystems() {
    if (gParticles == this) gParticles = nullptr;
}

}  // namespace

void installParticles(Engine& engine) {
    auto system = std::make_shared<ParticleSystems>();
    gParticles = system.get();
    engine.addSystem(Phase::Animation, [system] { system->advance(); });
}

}  // namespace engine

// ---- fields

void ParticleSystem::describe(TypeBuilder<ParticleSystem>& t) {
    t.field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("loop", &ParticleSystem::loop)
        .field("duration", &ParticleSystem::duration)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startSize", &ParticleSystem::startSize)
        .field("startColor", &ParticleSystem::startColor)
        .field("gravityModifier", &ParticleSystem::gravityModifier)
        .field("rateOverTime", &ParticleSystem::rateOverTime)
        .field("bursts", &ParticleSystem::bursts)
        .field("shape", &ParticleSystem::shape)
        .field("shapeAngle", &ParticleSystem::shapeAngle)
        .field("shapeRadius", &ParticleSystem::shapeRadius)
        .field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("simulationSpace", &ParticleSystem::simulationSpace)
        .field("sprite", &ParticleSystem::sprite_)
        .field("sortingLayerName", &ParticleSystem::sortingLayerName)
        .field("sortingOrder", &ParticleSystem::sortingOrder)
        .handler("Play", &ParticleSystem::play)
        .handler("Stop", &ParticleSystem::stop);
}

namespace codec_detail {

void readBurst(const nlohmann::json& j, ParticleBurst& out, FieldContext& ctx) {
    if (!j.is_object()) {
        ctx.fail(R"(expected a burst {"time": seconds, "count": particles})");
        return;
    }
    // A key that is absent leaves its field of `out` as it was. A negative count is not rejected
    // here; awake raises it to 0.
    for (const auto& [key, value] : j.items()) {
        if (key == "time")
            FieldCodec<float>::read(value, out.time, ctx);
        else if (key == "count")
            FieldCodec<int>::read(value, out.count, ctx);
        else
            ctx.fail("unknown key '" + key + "' in a burst");
    }
}

template <class T>
void readPair(const nlohmann::json& j, OverLifetime<T>& out, FieldContext& ctx) {
    if (!j.is_array() || j.size() != 2) {
        ctx.fail("expected [start, end]");
        return;
    }
    FieldCodec<T>::read(j[0], out.start, ctx);
    FieldCodec<T>::read(j[1], out.end, ctx);
}

void readOverLifetime(const nlohmann::json& j, OverLifetime<float>& out, FieldContext& ctx) {
    readPair(j, out, ctx);
}
void readOverLifetime(const nlohmann::json& j, OverLifetime<Color>& out, FieldContext& ctx) {
    readPair(j, out, ctx);
}

}  // namespace codec_detail

// ---- lifecycle

void ParticleSystem::awake() {
    if (engine::gParticles) engine::gParticles->add(id());
    // Scene values that would stall or misbehave are settled once, here, with one line.
    std::string fixed;
    auto note = [&fixed](const char* name) { fixed += fixed.empty() ? name : std::string(", ") + name; };
    auto settle = [&note](const char* name, auto& value, auto sound) {
        // NaN equals nothing, so a NaN value fails this test and is replaced by the bound that
        // atLeast gives for it.
        if (value == sound) return;
        value = sound;
        note(name);
    };
    settle("duration", duration, atLeast(duration, kMinDuration));
    settle("startLifetime", startLifetime, nonNegative(startLifetime));
    settle("rateOverTime", rateOverTime, nonNegative(rateOverTime));
    settle("maxParticles", maxParticles, std::max(maxParticles, 0));
    // Counted before the loop below removes the negatives; several bad bursts still add just one
    // name to the warning.
    const auto negative = std::ranges::count_if(bursts, [](const ParticleBurst& b) { return b.count < 0; });
    for (ParticleBurst& b : bursts) b.count = std::max(b.count, 0);
    if (negative > 0) note("bursts");
    if (!fixed.empty())
        log::warning("ParticleSystem '" + std::string(gameObject().name()) + "': out of range: " + fixed +
                     "; using the nearest sound values");
}

void ParticleSystem::onEnable() {
    clear();
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    // Without this, emitting_ would still be set at the next onEnable, and play would return early
    // without restarting the clock.
    stop();
    clear();
}

// ---- control

void ParticleSystem::play() {
    // Playing again during emission changes nothing. Once a non-looping cycle has ended, play
    // starts a new one even while old particles are still alive.
    if (emitting_ || !isActiveAndEnabled()) return;
    playing_ = emitting_ = true;
    time_ = 0;
    rateCarry_ = 0;
}

// Living particles are kept and simulate goes on moving them until they expire; clear is what
// removes them at once.
void ParticleSystem::stop() { playing_ = emitting_ = false; }

void ParticleSystem::clear() { particles_.clear(); }

// ---- reading

Affine2D ParticleSystem::emitterFrame() const {
    // The scale is fixed at 1, so the object's own scale changes neither spawn positions nor
    // speeds.
    const Vec3 at = transform().position();
    return Affine2D::trs({at.x, at.y}, transform().rotation(), {1, 1});
}

// Local particles are placed through the emitter's present frame, so those already alive move and
// turn with it; world particles stay where they were born.
Affine2D ParticleSystem::simulationToWorld() const {
    return simulationSpace == SimulationSpace::Local ? emitterFrame() : Affine2D{};
}

// The curve multiplies the start size: size 2 with a curve from 1 to 0, a quarter through its
// life, gives 2 * 0.75 = 1.5.
float ParticleSystem::sizeOf(const Particle& p) const {
    return p.startSize * lerp(sizeOverLifetime.start, sizeOverLifetime.end, lifeFraction(p));
}

Color ParticleSystem::colorOf(const Particle& p) const {
    const float t = lifeFraction(p);
    const Color& a = colorOverLifetime.start;
    const Color& b = colorOverLifetime.end;
    const Color& c = p.startColor;
    return {c.r * lerp(a.r, b.r, t), c.g * lerp(a.g, b.g, t), c.b * lerp(a.b, b.b, t),
            c.a * lerp(a.a, b.a, t)};
}

// ---- simulation

void ParticleSystem::simulate(float seconds) {
    if (!(seconds > 0)) return;
    // Runs before emission, so particles born in this step start at age 0 and first move in the
    // next one.
    advance(seconds);
    // awake settles the duration just once, so it is bounded again here in case the field has
    // changed since.
    const float cycle = atLeast(duration, kMinDuration);
    float left = seconds;
    // Each pass covers the step up to the end of the cycle. With a looping cycle of 1 s, the clock
    // at 0.8 and a step of 0.5, the first pass emits over 0.8 to 1.0 and the second over 0 to 0.3.
    for (int n = 0; emitting_ && left > 0 && n < kMaxCyclesPerStep; ++n) {
        const float end = std::min(time_ + left, cycle);
        if (!(end > time_)) break;  // too small a step to move the clock
        emitOverSpan(time_, end, end - time_);
        left -= end - time_;
        time_ = end;
        // The clock stopped short of the cycle's end, so the whole step has been used.
        if (time_ < cycle) break;
        if (loop)
            time_ = 0;
        else
            emitting_ = false;
    }
    // After a cycle ends by itself, playing_ stays set until the last particle has expired.
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::advance(float seconds) {
    // Gravity pulls down the world; in local space that is turned with the emitter.
    const Vec2 down = simulationToWorld().inverse().applyVector({0, -kGravity * gravityModifier});
    for (Particle& p : particles_) {
        p.age += seconds;
        // Velocity changes first and the position uses the new value: from rest, with a pull of 10
        // and a step of 0.1, velocity becomes -1 and the particle drops 0.1 in this same step.
        p.velocity = {p.velocity.x + down.x * seconds, p.velocity.y + down.y * seconds};
        p.position = {p.position.x + p.velocity.x * seconds, p.position.y + p.velocity.y * seconds};
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::emitOverSpan(float from, float to, float seconds) {
    double count = 0;
    // The span includes its start and excludes its end, so a burst on the border of two spans
    // fires once, and one at time 0 fires at each cycle start.
    for (const ParticleBurst& b : bursts)
        if (b.time >= from && b.time < to) count += std::max(b.count, 0);
    // The fraction is carried to later steps, or low rates would emit nothing. At 10 per second
    // and steps of 0.016 s, each adds 0.16; the seventh reaches 1.12, which emits one particle and
    // leaves 0.12.
    rateCarry_ += nonNegative(rateOverTime) * seconds;
    const float whole = std::floor(rateCarry_);
    rateCarry_ -= whole;
    emit(count + whole);
}

void ParticleSystem::emit(double count) {
    const double room = std::max(maxParticles, 0) - static_cast<double>(particles_.size());
    // Clamped while still a double, so a huge count cannot overflow the int. With a maximum of 100
    // and 95 alive, a request for 20 gives 5, and the other 15 are dropped, not postponed. Room is
    // negative when the maximum was lowered below the living count, and then counts as 0.
    const int n = static_cast<int>(std::clamp(count, 0.0, std::max(room, 0.0)));
    if (n == 0 || !(startLifetime > 0)) return;
    // World particles are born in the world; local ones stay in the emitter's frame.
    const Affine2D frame = simulationSpace == SimulationSpace::World ? emitterFrame() : Affine2D{};
    for (int i = 0; i < n; ++i) particles_.push_back(spawn(frame));
}

Particle ParticleSystem::spawn(const Affine2D& frame) {
    Vec2 at{0, 0}, direction{0, 1};
    if (shape == ParticleShape::Cone) {
        const float a = Random::range(-shapeAngle, shapeAngle) * kDegrees;
        // Angle 0 points up and positive angles turn counter-clockwise: 90 degrees gives (-1, 0).
        // Cone particles all start at the emitter's origin.
        direction = {-std::sin(a), std::cos(a)};
    } else {
        const Vec2 p = Random::insideUnitCircle();
        const float length = std::hypot(p.x, p.y);
        // A point almost at the centre has no usable direction, so it keeps the default, straight
        // up, and the division by a length near zero is avoided.
        if (length > 1e-6f) direction = {p.x / length, p.y / length};
        const float r = nonNegative(shapeRadius);
        at = {p.x * r, p.y * r};
    }
    at = frame.apply(at);
    // A direction has no place, so it goes through applyVector, whereas the position above also
    // takes the emitter's translation.
    direction = frame.applyVector(direction);
    Particle p;
    p.position = at;
    p.velocity = {direction.x * startSpeed, direction.y * startSpeed};
    p.lifetime = startLifetime;
    p.startSize = startSize;
    p.startColor = startColor;
    p.serial = serial_++;
    return p;
}

}  // namespace lq
