#include "game/scenes/LevelAssetsSetup.h"

#include "engine/resources/Resources.h"
#include "game/level/LevelAssets.h"

#include <memory>
#include <string_view>

namespace quorvale {
namespace {

// Only what exists is loaded, so that a missing asset is no warning.
template <class T> std::shared_ptr<T> LoadIfPackaged(std::string_view path) {
    return engine::Resources::Resolve(path, T::kAssetExtension) ? engine::Resources::Load<T>(path) : nullptr;
}

using engine::AnimatorController;
using engine::AudioClip;
using engine::Texture;

} // namespace

void SetUpLevelAssets(LevelAssets& assets) {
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
