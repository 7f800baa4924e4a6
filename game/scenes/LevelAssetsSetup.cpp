#include "game/scenes/LevelAssetsSetup.h"

#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/SortingLayerId.h"
#include "game/level/LevelAssets.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvale {
namespace {

// Only what exists is loaded, so that a missing asset is no warning.
template <class T> std::shared_ptr<T> LoadIfPackaged(std::string_view path) {
    return engine::Resources::Resolve(path, T::kAssetExtension) ? engine::Resources::Load<T>(path) : nullptr;
}

using engine::AnimatorController;
using engine::AudioClip;
using engine::Color;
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
constexpr Color kIce = Color::FromRgba8(203, 219, 252);
constexpr Color kSky = Color::FromRgba8(99, 155, 255);
constexpr Color kCyan = Color::FromRgba8(95, 205, 228);
constexpr Color kBlue = Color::FromRgba8(91, 110, 225);
constexpr Color kPink = Color::FromRgba8(215, 123, 186);
constexpr Color kRose = Color::FromRgba8(217, 87, 99);
constexpr Color kViolet = Color::FromRgba8(118, 66, 138);
constexpr Color kPlum = Color::FromRgba8(69, 40, 60);

void SetUpMagicEffects(LevelAssets& assets) {
    auto particles = LoadIfPackaged<Texture>("Textures/magic_particles");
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

void SetUpLevelAssets(LevelAssets& assets) {
    SetUpMagicEffects(assets);
    assets.creatureShadowTexture = LoadIfPackaged<Texture>("Textures/shadow");
    assets.chestTexture = LoadIfPackaged<Texture>("Textures/chest");
    assets.mineTexture = LoadIfPackaged<Texture>("Textures/mine");
    assets.mineItemTexture = LoadIfPackaged<Texture>("Textures/mine_item");
    assets.tilesTexture = LoadIfPackaged<Texture>("Textures/tiles");
    assets.heartItemTexture = LoadIfPackaged<Texture>("Textures/heart_item");
    assets.destroyableStoneItemTexture = LoadIfPackaged<Texture>("Textures/destroyable_stone_item");
    assets.bombItemTexture = LoadIfPackaged<Texture>("Textures/bomb_item");
    assets.spawnTexture = LoadIfPackaged<Texture>("Textures/spawn");
    assets.arrowProjectileTexture = LoadIfPackaged<Texture>("Textures/arrow_projectile");
    assets.playerMagicProjectileTexture = LoadIfPackaged<Texture>("Textures/player_magic_projectile");
    assets.monsterMagicProjectileTexture = LoadIfPackaged<Texture>("Textures/monster_magic_projectile");
    assets.shurikenProjectileTexture = LoadIfPackaged<Texture>("Textures/shuriken_projectile");
    assets.monsterSpawnerTexture = LoadIfPackaged<Texture>("Textures/monster_spawner");
    assets.chestSpawnerTexture = LoadIfPackaged<Texture>("Textures/chest_spawner");
    assets.destroyableStoneTexture = LoadIfPackaged<Texture>("Textures/destroyable_stone");
    assets.placeholder16x16Texture = LoadIfPackaged<Texture>("Textures/placeholder_16x16");

    assets.flickeringAnimator = LoadIfPackaged<AnimatorController>("Animators/flickering");
    assets.ormundHeroAnimator = LoadIfPackaged<AnimatorController>("Animators/ormund_hero");
    assets.ormundLynxHeroAnimator = LoadIfPackaged<AnimatorController>("Animators/ormund_lynx_hero");
    assets.leonHeroAnimator = LoadIfPackaged<AnimatorController>("Animators/leon_hero");
    assets.shadowHeroAnimator = LoadIfPackaged<AnimatorController>("Animators/shadow_hero");
    assets.skyeHeroAnimator = LoadIfPackaged<AnimatorController>("Animators/skye_hero");
    assets.tomHeroAnimator = LoadIfPackaged<AnimatorController>("Animators/tom_hero");
    assets.zombieMonsterAnimator = LoadIfPackaged<AnimatorController>("Animators/zombie_monster");
    assets.speedZombieMonsterAnimator = LoadIfPackaged<AnimatorController>("Animators/speed_zombie_monster");
    assets.skeletonMonsterAnimator = LoadIfPackaged<AnimatorController>("Animators/skeleton_monster");
    assets.spiderMonsterAnimator = LoadIfPackaged<AnimatorController>("Animators/spider_monster");
    assets.smokeAnimator = LoadIfPackaged<AnimatorController>("Animators/smoke");
    assets.explosionAnimator = LoadIfPackaged<AnimatorController>("Animators/explosion");
    assets.bombAnimator = LoadIfPackaged<AnimatorController>("Animators/bomb");
    assets.coinItemAnimator = LoadIfPackaged<AnimatorController>("Animators/coin_item");

    assets.inGameMusicSound = LoadIfPackaged<AudioClip>("Music/in_game");
    assets.magicSound = LoadIfPackaged<AudioClip>("Sounds/magic");
    assets.magicImpactSound = LoadIfPackaged<AudioClip>("Sounds/magic_impact");
    assets.clickSound = LoadIfPackaged<AudioClip>("Sounds/click");
    assets.supermodeSound = LoadIfPackaged<AudioClip>("Sounds/powerup");
    assets.nextWaveSound = LoadIfPackaged<AudioClip>("Sounds/next_wave");
    assets.pauseButtonSound = LoadIfPackaged<AudioClip>("Sounds/pause_button");
    assets.continueButtonSound = LoadIfPackaged<AudioClip>("Sounds/continue_button");
    assets.lootSound = LoadIfPackaged<AudioClip>("Sounds/loot");
    assets.placeSound = LoadIfPackaged<AudioClip>("Sounds/place");
    assets.wallHitSound = LoadIfPackaged<AudioClip>("Sounds/wall_hit");
    assets.explosionSound = LoadIfPackaged<AudioClip>("Sounds/explosion");
    assets.playerHitSound = LoadIfPackaged<AudioClip>("Sounds/player_hit");
    assets.enemyHitSound = LoadIfPackaged<AudioClip>("Sounds/hit");
    assets.enemyDeathSound = LoadIfPackaged<AudioClip>("Sounds/enemy_death");
    assets.swordSound = LoadIfPackaged<AudioClip>("Sounds/sword");
    assets.heartItemSound = LoadIfPackaged<AudioClip>("Sounds/heart_item");
    assets.coinItemSound = LoadIfPackaged<AudioClip>("Sounds/coin");
    assets.playerDeathSound = LoadIfPackaged<AudioClip>("Sounds/player_death");
    assets.bowSound = LoadIfPackaged<AudioClip>("Sounds/shoot");
    assets.collectItemSound = LoadIfPackaged<AudioClip>("Sounds/collect_item");
}

} // namespace quorvale
