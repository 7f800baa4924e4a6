#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace engine {

// A small emitter: particles leave the object's position in world space and fade through their
// colours over their lifetime. Stopping ends the emission; the living particles play out.
class ParticleSystem : public Renderer {
public:
    struct Settings {
        // Particles per second while emitting.
        float rate = 20.0f;
        float lifetime = 1.0f;
        float speed = 1.0f;
        // Each particle's speed varies by up to this much either way.
        float speedVariation = 0.0f;
        // Particles leave within this many degrees around the direction (0 is +x, 90 is up).
        float directionDegrees = 90.0f;
        float spreadDegrees = 360.0f;
        // Particles start anywhere within this distance of the emitter.
        float emitRadius = 0.0f;
        float startScale = 1.0f;
        float endScale = 1.0f;
        Color startColor = Color::White();
        Color endColor = {1.0f, 1.0f, 1.0f, 0.0f};
        int maxParticles = 500;
    };

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    ParticleSystem();

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }
    // Without a sprite a particle is one white sprite pixel.
    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }

    void Play() { emitting_ = true; }
    void Stop() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }
    // Emitting or still showing particles.
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    // A burst of `count` particles, thinned by the density like the rate (at least one is left of
    // a burst, so that a small effect never vanishes).
    void Emit(int count);
    void Clear() { particles_.clear(); }
    const std::vector<Particle>& particles() const { return particles_; }

    // A factor on every emitter's rate, bursts and particle limit, for a power-saving mode; 1 by
    // default. Emitters follow a change at their next emission.
    static void SetDensity(float density);
    static float density();

    void Update() override;
    // Moves the simulation on by a span of game time.
    void Simulate(float seconds);
    void Draw(const CameraView& view, DrawList& out) const override;

private:
    void Spawn(int count);

    Settings settings_;
    Sprite sprite_;
    std::vector<Particle> particles_;
    Random random_;
    float pending_ = 0.0f;
    bool emitting_ = true;
};

} // namespace engine
