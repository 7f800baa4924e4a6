/*
 * Fills a LevelAssets with the textures, animators, sounds and magic effects a level uses.
 * Textures, animators and clips are loaded by path and stored straight in their fields. The four
 * magic effects are built differently: each field receives a function that creates a fresh set of
 * particle objects whenever it is called, from a table of emitter looks and one shared particle
 * texture. Each assignment fills a field of its own, so the order of the loads does not matter.
 */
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
// Width and height of a cell in the texture's pixels. The cells lie side by side in one row, so an
// enumerator's value times this is the cell's left edge: GLINT, 2, starts at 8 and SHARD, 3, at
// 12. Reordering the enumerators therefore changes which picture an emitter shows.
constexpr int kMagicParticleCell = 4;

// The magic sprays fly out all round.
using Spray = engine::ParticleSystem::Settings;

// One emitter of a magic effect: which cell it draws and how its particles move and change. An
// effect is a list of these, and the first one has a special place in MagicEffect.
struct EmitterLook {
    MagicParticle particle;
    engine::ParticleSystem::Settings settings;
};

// Keeps red, green and blue and sets only alpha to zero. As an end colour it lets a particle shift
// to that hue while it vanishes, where a plain transparent black would darken it on the way.
Color Faded(Color color) {
    return {color.r, color.g, color.b, 0.0f};
}

// A magic effect: the first look on the template's root object, the others on children of it, so
// that the magic ball finds the first one as its particle system and stops them all together.
engine::Prefab MagicEffect(const char* name, std::shared_ptr<const Texture> particles,
                           std::initializer_list<EmitterLook> looks) {
    // Nothing is created in the scene yet; the returned function does that at each call. It
    // outlives this one, so it has to own what it needs: the looks are copied into a vector
    // because the array behind an initializer list is gone once the calling statement ends, and
    // the shared pointer keeps the texture alive. The name is kept as a bare pointer, so it must
    // be a string literal or something that lives as long.
    return [name, particles = std::move(particles), looks = std::vector<EmitterLook>(looks)](
               engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& root = scene.CreateGameObject(name, parent);
        for (size_t i = 0; i < looks.size(); ++i) {
            // The first look reuses the root and each later one gets a child. Two looks under the
            // name PlayerMagicTrail give the root PlayerMagicTrail and one child
            // PlayerMagicTrailLayer. With three or more, the children would all share that name
            // and could not be told apart by it.
            engine::GameObject& object =
                i == 0 ? root : scene.CreateGameObject(std::string(name) + "Layer", &root.transform());
            auto& system = object.AddComponent<engine::ParticleSystem>();
            // Without the texture the emitter is still set up, just with no sprite assigned, so
            // the object tree is the same either way.
            if (particles) {
                const int cell = static_cast<int>(looks[i].particle);
                system.SetSprite(engine::Sprite::Create(
                    particles, {cell * kMagicParticleCell, 0, kMagicParticleCell, kMagicParticleCell}));
            }
            // Set on every emitter, children included, so that all layers of an effect are sorted
            // with the game elements.
            system.SetSortingLayer(static_cast<int>(SortingLayerId::GAME_ELEMENTS));
            // A copy, so changing the settings of one created effect affects neither the template
            // nor effects created later.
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

// Each spray names its fields in the order Settings declares them, as designated initializers
// require, and a field left out keeps its default.
void SetUpMagicEffects(LevelAssets& assets) {
    // The texture gets no field of its own in the assets; the four effects below each hold a
    // pointer to it.
    auto particles = Resources::Load<Texture>("Textures/magic_particles");
    // Trails: a soft wake of motes that shrink behind the ball, with a few sparks flying off.
    assets.playerMagicProjectileParticleSystem =
        MagicEffect("PlayerMagicTrail", particles,
                    {{MagicParticle::MOTE, Spray{.rate = 70,
                                                 .lifetime = 0.5f,
                                                 .speed = 0.25f,
                                                 .speedVariation = 0.15f,
                                                 .emitRadius = 0.12f,
                                                 .startScale = 1.4f,
                                                 .endScale = 0.3f,
                                                 .startColor = kIce,
                                                 .endColor = Faded(kBlue)}},
                     {MagicParticle::SPARK, Spray{.rate = 14,
                                                  .lifetime = 0.35f,
                                                  .speed = 0.9f,
                                                  .speedVariation = 0.3f,
                                                  .emitRadius = 0.1f,
                                                  .startScale = 0.9f,
                                                  .endScale = 0.3f,
                                                  .startColor = Color::White(),
                                                  .endColor = Faded(kCyan)}}});
    // The motes use the same numbers as the hero's trail and differ in colour alone, so the two
    // wakes have the same shape. The second emitter is a little sparser and slower than the
    // hero's: 12 glints at speed 0.8 against 14 sparks at 0.9.
    assets.monsterMagicProjectileParticleSystem =
        MagicEffect("MonsterMagicTrail", particles,
                    {{MagicParticle::MOTE, Spray{.rate = 70,
                                                 .lifetime = 0.5f,
                                                 .speed = 0.25f,
                                                 .speedVariation = 0.15f,
                                                 .emitRadius = 0.12f,
                                                 .startScale = 1.4f,
                                                 .endScale = 0.3f,
                                                 .startColor = kPink,
                                                 .endColor = Faded(kViolet)}},
                     {MagicParticle::GLINT, Spray{.rate = 12,
                                                  .lifetime = 0.35f,
                                                  .speed = 0.8f,
                                                  .speedVariation = 0.3f,
                                                  .emitRadius = 0.1f,
                                                  .startScale = 0.9f,
                                                  .endScale = 0.3f,
                                                  .startColor = kRose,
                                                  .endColor = Faded(kPlum)}}});
    // Impacts emit only for the 0.1 s the ball lets them: the hero's magic flings a wide ring of
    // shards over its burst, the skeletons' a small puff.
    assets.playerMagicProjectileImpactParticleSystem =
        MagicEffect("PlayerMagicImpact", particles,
                    {{MagicParticle::SHARD, Spray{.rate = 400,
                                                  .lifetime = 0.55f,
                                                  .speed = 3.0f,
                                                  .speedVariation = 0.6f,
                                                  .emitRadius = 0.1f,
                                                  .startScale = 1.4f,
                                                  .endScale = 0.5f,
                                                  .startColor = Color::White(),
                                                  .endColor = Faded(kSky)}},
                     {MagicParticle::MOTE, Spray{.rate = 220,
                                                 .lifetime = 0.6f,
                                                 .speed = 1.3f,
                                                 .speedVariation = 0.6f,
                                                 .emitRadius = 0.2f,
                                                 .startScale = 1.7f,
                                                 .endScale = 0.2f,
                                                 .startColor = kCyan,
                                                 .endColor = Faded(kBlue)}}});
    // In 0.1 s a rate of 220 gives about 22 shards and 120 about 12 motes, against about 40 and 22
    // for the hero's impact. Before variation a shard flies 2.2 x 0.35 = 0.77 units here and 3.0 x
    // 0.55 = 1.65 there, which is what makes this one a puff and that one a ring.
    assets.monsterMagicProjectileImpactParticleSystem =
        MagicEffect("MonsterMagicImpact", particles,
                    {{MagicParticle::SHARD, Spray{.rate = 220,
                                                  .lifetime = 0.35f,
                                                  .speed = 2.2f,
                                                  .speedVariation = 0.7f,
                                                  .emitRadius = 0.05f,
                                                  .startScale = 1.1f,
                                                  .endScale = 0.3f,
                                                  .startColor = kPink,
                                                  .endColor = Faded(kViolet)}},
                     {MagicParticle::MOTE, Spray{.rate = 120,
                                                 .lifetime = 0.45f,
                                                 .speed = 0.8f,
                                                 .speedVariation = 0.4f,
                                                 .emitRadius = 0.1f,
                                                 .startScale = 1.3f,
                                                 .endScale = 0.2f,
                                                 .startColor = kRose,
                                                 .endColor = Faded(kPlum)}}});
}

} // namespace

// Only the art and sounds that ship are named here; the kinds still to come add theirs with them.
void SetUpLevelAssets(LevelAssets& assets) {
    SetUpMagicEffects(assets);
    // The shadow drawn for creatures, not to be confused with the hero called Shadow, whose
    // animator is loaded further down.
    assets.creatureShadowTexture = Resources::Load<Texture>("Textures/shadow");
    assets.tilesTexture = Resources::Load<Texture>("Textures/tiles");
    assets.arrowProjectileTexture = Resources::Load<Texture>("Textures/arrow_projectile");
    assets.playerMagicProjectileTexture = Resources::Load<Texture>("Textures/player_magic_projectile");
    assets.monsterMagicProjectileTexture = Resources::Load<Texture>("Textures/monster_magic_projectile");
    assets.shurikenProjectileTexture = Resources::Load<Texture>("Textures/shuriken_projectile");
    assets.chestTexture = Resources::Load<Texture>("Textures/chest");
    assets.destroyableStoneTexture = Resources::Load<Texture>("Textures/destroyable_stone");
    assets.monsterSpawnerTexture = Resources::Load<Texture>("Textures/monster_spawner");
    assets.chestSpawnerTexture = Resources::Load<Texture>("Textures/chest_spawner");
    assets.spawnTexture = Resources::Load<Texture>("Textures/spawn");
    // Items have pictures separate from the things they stand for: the mine and the destroyable
    // stone each load one texture for the item and another for the object itself. The bomb has a
    // texture for its item and an animator for the object.
    assets.heartItemTexture = Resources::Load<Texture>("Textures/heart_item");
    assets.bombItemTexture = Resources::Load<Texture>("Textures/bomb_item");
    assets.mineItemTexture = Resources::Load<Texture>("Textures/mine_item");
    assets.destroyableStoneItemTexture = Resources::Load<Texture>("Textures/destroyable_stone_item");
    assets.mineTexture = Resources::Load<Texture>("Textures/mine");
    assets.placeholder16x16Texture = Resources::Load<Texture>("Textures/placeholder_16x16");

    assets.flickeringAnimator = Resources::Load<AnimatorController>("Animators/flickering");
    assets.smokeAnimator = Resources::Load<AnimatorController>("Animators/smoke");
    assets.explosionAnimator = Resources::Load<AnimatorController>("Animators/explosion");
    // Monsters and heroes get an animator here and no texture field.
    assets.zombieMonsterAnimator = Resources::Load<AnimatorController>("Animators/zombie_monster");
    assets.speedZombieMonsterAnimator = Resources::Load<AnimatorController>("Animators/speed_zombie_monster");
    assets.skeletonMonsterAnimator = Resources::Load<AnimatorController>("Animators/skeleton_monster");
    assets.spiderMonsterAnimator = Resources::Load<AnimatorController>("Animators/spider_monster");
    // Ormund is the one hero with two controllers, the second for his lynx form; the other four
    // have one each.
    assets.ormundHeroAnimator = Resources::Load<AnimatorController>("Animators/ormund_hero");
    assets.ormundLynxHeroAnimator = Resources::Load<AnimatorController>("Animators/ormund_lynx_hero");
    assets.skyeHeroAnimator = Resources::Load<AnimatorController>("Animators/skye_hero");
    assets.tomHeroAnimator = Resources::Load<AnimatorController>("Animators/tom_hero");
    assets.shadowHeroAnimator = Resources::Load<AnimatorController>("Animators/shadow_hero");
    assets.leonHeroAnimator = Resources::Load<AnimatorController>("Animators/leon_hero");
    // The coin is the one item that is animated, so it has no texture among the items above.
    assets.coinItemAnimator = Resources::Load<AnimatorController>("Animators/coin_item");
    assets.bombAnimator = Resources::Load<AnimatorController>("Animators/bomb");

    // The music comes from its own folder, and its file name differs from the field's.
    assets.inGameMusicSound = Resources::Load<AudioClip>("Music/round_theme");
    assets.magicSound = Resources::Load<AudioClip>("Sounds/magic");
    assets.magicImpactSound = Resources::Load<AudioClip>("Sounds/magic_impact");
    assets.clickSound = Resources::Load<AudioClip>("Sounds/click");
    // Some clips have file names that do not follow their fields: the supermode plays powerup, an
    // enemy's hit plays hit and the bow plays shoot. When a sound is renamed or replaced, go by
    // the path given here and not by the field.
    assets.supermodeSound = Resources::Load<AudioClip>("Sounds/powerup");
    assets.lootSound = Resources::Load<AudioClip>("Sounds/loot");
    assets.wallHitSound = Resources::Load<AudioClip>("Sounds/wall_hit");
    assets.explosionSound = Resources::Load<AudioClip>("Sounds/explosion");
    assets.playerHitSound = Resources::Load<AudioClip>("Sounds/player_hit");
    assets.enemyHitSound = Resources::Load<AudioClip>("Sounds/hit");
    assets.enemyDeathSound = Resources::Load<AudioClip>("Sounds/enemy_death");
    assets.coinItemSound = Resources::Load<AudioClip>("Sounds/coin");
    assets.bowSound = Resources::Load<AudioClip>("Sounds/shoot");
    assets.nextWaveSound = Resources::Load<AudioClip>("Sounds/next_wave");
    assets.swordSound = Resources::Load<AudioClip>("Sounds/sword");
    assets.placeSound = Resources::Load<AudioClip>("Sounds/place");
    assets.heartItemSound = Resources::Load<AudioClip>("Sounds/heart_item");
    assets.collectItemSound = Resources::Load<AudioClip>("Sounds/collect_item");
    assets.playerDeathSound = Resources::Load<AudioClip>("Sounds/player_death");
}

} // namespace quorvale
