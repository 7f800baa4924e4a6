/*
 * Simulates particles in world space and draws them as sprite quads. Update passes the frame time
 * to Simulate, which ages, moves and removes particles and then turns the rate into whole ones for
 * Spawn; Emit reaches Spawn directly. One density value shared by all emitters scales rate, bursts
 * and limit. Scale and colour are worked out from the age at drawing time, so changed settings
 * also affect living particles.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteQuad.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

const Sprite& WhitePixel() {
    static const Sprite pixel = Sprite::Whole(Texture::Solid(1, 1, Texture::Pack(255, 255, 255)));
    return pixel;
}

float gDensity = 1.0f;

int Thinned(int count) {
    if (count <= 0 || gDensity <= 0.0f) {
        return 0;
    }
    // At density 0.1 a count of 30 gives 3, and a count of 3 rounds to 0 but is raised to 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(count) * gDensity)));
}

} // namespace

void ParticleSystem::SetDensity(float density) {
    gDensity = std::max(0.0f, density);
}

float ParticleSystem::density() {
    return gDensity;
}

ParticleSystem::ParticleSystem() : sprite_(WhitePixel()), random_(Random::NextSeed()) {}

void ParticleSystem::Emit(int count) {
    Spawn(Thinned(count));
}

void ParticleSystem::Spawn(int count) {
    const Vec2 origin = transform().position().xy();
    const int most = Thinned(settings_.maxParticles);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < most; ++i) {
        float angle =
            (settings_.directionDegrees + random_.Range(-0.5f, 0.5f) * settings_.spreadDegrees) * kDegToRad;
        float speed = std::max(0.0f, settings_.speed + random_.Range(-1.0f, 1.0f) * settings_.speedVariation);
        Vec2 direction{std::cos(angle), std::sin(angle)};
        Vec2 offset;
        if (settings_.emitRadius > 0.0f) {
            float a = random_.Range(0.0f, 2.0f * kPi);
            // The square root spreads the starts evenly over the disc instead of crowding the
            // centre: a random value of 0.25 lands at half the radius.
            offset = Vec2{std::cos(a), std::sin(a)} * (settings_.emitRadius * std::sqrt(random_.Value()));
        }
        particles_.push_back({origin + offset, direction * speed, 0.0f, settings_.lifetime});
    }
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float seconds) {
    for (Particle& p : particles_) {
        p.age += seconds;
        p.position += p.velocity * seconds;
    }
    // Expired particles go first, which frees room under the limit for the new ones.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting_ && settings_.rate > 0.0f) {
        // The fraction carries over between steps: 20 per second at 60 steps per second adds a
        // third each time, so about every third step emits one. Density is already applied here,
        // hence Spawn and not Emit, which would thin twice.
        pending_ += settings_.rate * gDensity * seconds;
        int count = static_cast<int>(pending_);
        pending_ -= static_cast<float>(count);
        Spawn(count);
    }
}

void ParticleSystem::Draw(const CameraView& view, DrawList& out) const {
    for (const Particle& p : particles_) {
        float t = p.lifetime > 0.0f ? math::Clamp01(p.age / p.lifetime) : 1.0f;
        float scale = math::Lerp(settings_.startScale, settings_.endScale, t);
        AppendSpriteQuad(
            sprite_,
            {p.position, {scale, scale}, 0.0f, Color::Lerp(settings_.startColor, settings_.endColor, t)},
            view, out);
    }
}

} // namespace engine
