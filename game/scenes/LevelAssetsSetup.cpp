#include "game/scenes/LevelAssetsSetup.h"

#include "assets/Palette.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/SortingLayerId.h"
#include "game/level/LevelAssets.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace quorvale {
namespace {

using engine::AnimatorController;
using engine::AudioClip;
using engine::Color;
using engine::Resources;
using engine::Texture;

// The cells of Textures/magic_particles.
enum class MagicParticle { MOTE = 0, SPARK = 1, GLINT = 2, SHARD = 3 };
constexpr int kMagicParticleCell = 4;

struct EmitterLook {
    MagicParticle particle;
    engine::ParticleSystem::Settings settings;
};

engine::ParticleSystem::Settings Spray(float rate, float lifetime, float speed, float speedVariation,
                                       float emitRadius, float startScale, float endScale, Color startColor,
                                       Color endColor) {
    engine::ParticleSystem::Settings settings;
    settings.rate = rate;
    settings.lifetime = lifetime;
    settings.speed = speed;
    settings.speedVariation = speedVariation;
    settings.spreadDegrees = 360.0f;
    settings.emitRadius = emitRadius;
    settings.startScale = startScale;
    settings.endScale = endScale;
    settings.startColor = startColor;
    settings.endColor = endColor;
    return settings;
}

Color Faded(Color color) {
    return {color.r, color.g, color.b, 0.0f};
}

// A magic effect: the first look on the template's root object, the others on children of it, so
// that the magic ball finds the first one as its particle system and stops them all together.
engine::Prefab MagicEffect(const char* name, std::shared_ptr<const Texture> particles,
                           std::initializer_list<EmitterLook> looks) {
    return [name, particles = std::move(particles), looks = std::vector<EmitterLook>(looks)](
               engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& root = scene.CreateGameObject(name, parent);
        for (size_t i = 0; i < looks.size(); ++i) {
            engine::GameObject& object =
                i == 0 ? root : scene.CreateGameObject(std::string(name) + "Layer", &root.transform());
            auto& system = object.AddComponent<engine::ParticleSystem>();
            if (particles) {
                const int cell = static_cast<int>(looks[i].particle);
                system.SetSprite(engine::Sprite::Create(
                    particles, {cell * kMagicParticleCell, 0, kMagicParticleCell, kMagicParticleCell}));
            }
            system.SetSortingLayer(static_cast<int>(SortingLayerId::GAME_ELEMENTS));
            system.settings() = looks[i].settings;
        }
        return root;
    };
}

// The palette colours of the two kinds of magic.
using palette::kBlue;
using palette::kCyan;
using palette::kIce;
using palette::kPink;
using palette::kPlum;
using palette::kRose;
using palette::kSky;
using palette::kViolet;

void SetUpMagicEffects(LevelAssets& assets) {
    auto particles = Resources::Load<Texture>("Textures/magic_particles");
    // Trails: a soft wake of motes that shrink behind the ball, with a few sparks flying off.
    assets.playerMagicProjectileParticleSystem = MagicEffect(
        "PlayerMagicTrail", particles,
        {{MagicParticle::MOTE, Spray(70, 0.5f, 0.25f, 0.15f, 0.12f, 1.4f, 0.3f, kIce, Faded(kBlue))},
         {MagicParticle::SPARK,
          Spray(14, 0.35f, 0.9f, 0.3f, 0.1f, 0.9f, 0.3f, Color::White(), Faded(kCyan))}});
    assets.monsterMagicProjectileParticleSystem = MagicEffect(
        "MonsterMagicTrail", particles,
        {{MagicParticle::MOTE, Spray(70, 0.5f, 0.25f, 0.15f, 0.12f, 1.4f, 0.3f, kPink, Faded(kViolet))},
         {MagicParticle::GLINT, Spray(12, 0.35f, 0.8f, 0.3f, 0.1f, 0.9f, 0.3f, kRose, Faded(kPlum))}});
    // Impacts emit only for the 0.1 s the ball lets them: the hero's magic flings a wide ring of
    // shards over its burst, the skeletons' a small puff.
    assets.playerMagicProjectileImpactParticleSystem = MagicEffect(
        "PlayerMagicImpact", particles,
        {{MagicParticle::SHARD, Spray(400, 0.55f, 3.0f, 0.6f, 0.1f, 1.4f, 0.5f, Color::White(), Faded(kSky))},
         {MagicParticle::MOTE, Spray(220, 0.6f, 1.3f, 0.6f, 0.2f, 1.7f, 0.2f, kCyan, Faded(kBlue))}});
    assets.monsterMagicProjectileImpactParticleSystem = MagicEffect(
        "MonsterMagicImpact", particles,
        {{MagicParticle::SHARD, Spray(220, 0.35f, 2.2f, 0.7f, 0.05f, 1.1f, 0.3f, kPink, Faded(kViolet))},
         {MagicParticle::MOTE, Spray(120, 0.45f, 0.8f, 0.4f, 0.1f, 1.3f, 0.2f, kRose, Faded(kPlum))}});
}

} // namespace

// Only the art and sounds that ship are named here; the kinds still to come add theirs with them.
void SetUpLevelAssets(LevelAssets& assets) {
    SetUpMagicEffects(assets);
    assets.creatureShadowTexture = Resources::Load<Texture>("Textures/shadow");
    assets.tilesTexture = Resources::Load<Texture>("Textures/tiles");
    assets.arrowProjectileTexture = Resources::Load<Texture>("Textures/arrow_projectile");
    assets.playerMagicProjectileTexture = Resources::Load<Texture>("Textures/player_magic_projectile");
    assets.monsterMagicProjectileTexture = Resources::Load<Texture>("Textures/monster_magic_projectile");
    assets.shurikenProjectileTexture = Resources::Load<Texture>("Textures/shuriken_projectile");

    assets.flickeringAnimator = Resources::Load<AnimatorController>("Animators/flickering");
    assets.smokeAnimator = Resources::Load<AnimatorController>("Animators/smoke");
    assets.explosionAnimator = Resources::Load<AnimatorController>("Animators/explosion");

    assets.magicSound = Resources::Load<AudioClip>("Sounds/magic");
    assets.magicImpactSound = Resources::Load<AudioClip>("Sounds/magic_impact");
    assets.clickSound = Resources::Load<AudioClip>("Sounds/click");
    assets.supermodeSound = Resources::Load<AudioClip>("Sounds/powerup");
    assets.lootSound = Resources::Load<AudioClip>("Sounds/loot");
    assets.wallHitSound = Resources::Load<AudioClip>("Sounds/wall_hit");
    assets.explosionSound = Resources::Load<AudioClip>("Sounds/explosion");
    assets.playerHitSound = Resources::Load<AudioClip>("Sounds/player_hit");
    assets.enemyHitSound = Resources::Load<AudioClip>("Sounds/hit");
    assets.enemyDeathSound = Resources::Load<AudioClip>("Sounds/enemy_death");
    assets.coinItemSound = Resources::Load<AudioClip>("Sounds/coin");
    assets.bowSound = Resources::Load<AudioClip>("Sounds/shoot");
}

} // namespace quorvale
