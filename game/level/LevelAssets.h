#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "game/level/Assets.h"

#include <memory>

namespace engine {
class AudioSource;
}

namespace quorvale {

// The level's shared textures, animator controllers, sounds and templates, found by its object's
// name "LevelAssets". The level scene sets the fields; an asset the game does not have yet stays
// empty, and a sound without a clip gets no source.
class LevelAssets : public Assets {
public:
    using TexturePtr = std::shared_ptr<const engine::Texture>;
    using AnimatorPtr = std::shared_ptr<const engine::AnimatorController>;

    static LevelAssets* Get();

    engine::Prefab criticalHitText;
    engine::Prefab playerMagicProjectileParticleSystem;
    engine::Prefab playerMagicProjectileImpactParticleSystem;
    engine::Prefab monsterMagicProjectileParticleSystem;
    engine::Prefab monsterMagicProjectileImpactParticleSystem;

    TexturePtr creatureShadowTexture;
    TexturePtr chestTexture;
    TexturePtr mineTexture;
    TexturePtr mineItemTexture;
    TexturePtr tilesTexture;
    TexturePtr heartItemTexture;
    TexturePtr destroyableStoneItemTexture;
    TexturePtr bombItemTexture;
    TexturePtr spawnTexture;
    TexturePtr arrowProjectileTexture;
    TexturePtr playerMagicProjectileTexture;
    TexturePtr monsterMagicProjectileTexture;
    TexturePtr shurikenProjectileTexture;
    TexturePtr monsterSpawnerTexture;
    TexturePtr chestSpawnerTexture;
    TexturePtr destroyableStoneTexture;
    TexturePtr placeholder16x16Texture;

    AnimatorPtr flickeringAnimator;
    AnimatorPtr ormundHeroAnimator;
    AnimatorPtr ormundLynxHeroAnimator;
    AnimatorPtr leonHeroAnimator;
    AnimatorPtr shadowHeroAnimator;
    AnimatorPtr skyeHeroAnimator;
    AnimatorPtr tomHeroAnimator;
    AnimatorPtr zombieMonsterAnimator;
    AnimatorPtr speedZombieMonsterAnimator;
    AnimatorPtr skeletonMonsterAnimator;
    AnimatorPtr spiderMonsterAnimator;
    AnimatorPtr smokeAnimator;
    AnimatorPtr explosionAnimator;
    AnimatorPtr bombAnimator;
    AnimatorPtr coinItemAnimator;

    // The creature health bars.
    TexturePtr healthProgressForegroundTexture;
    TexturePtr healthProgressBackgroundTexture;

    engine::AudioClipPtr inGameMusicSound;
    engine::AudioClipPtr magicSound;
    engine::AudioClipPtr magicImpactSound;
    engine::AudioClipPtr clickSound;
    engine::AudioClipPtr supermodeSound;
    engine::AudioClipPtr nextWaveSound;
    engine::AudioClipPtr pauseButtonSound;
    engine::AudioClipPtr continueButtonSound;
    engine::AudioClipPtr lootSound;
    engine::AudioClipPtr placeSound;
    engine::AudioClipPtr wallHitSound;
    engine::AudioClipPtr explosionSound;
    engine::AudioClipPtr playerHitSound;
    engine::AudioClipPtr enemyHitSound;
    engine::AudioClipPtr enemyDeathSound;
    engine::AudioClipPtr swordSound;
    engine::AudioClipPtr heartItemSound;
    engine::AudioClipPtr coinItemSound;
    engine::AudioClipPtr playerDeathSound;
    engine::AudioClipPtr bowSound;
    engine::AudioClipPtr collectItemSound;

    // Sources on this object, made by Load(); null where the clip is missing.
    engine::AudioSource* inGameMusicAudioSource = nullptr;
    engine::AudioSource* magicAudioSource = nullptr;
    engine::AudioSource* magicImpactAudioSource = nullptr;
    engine::AudioSource* clickAudioSource = nullptr;
    engine::AudioSource* supermodeAudioSource = nullptr;
    engine::AudioSource* nextWaveAudioSource = nullptr;
    engine::AudioSource* pauseButtonAudioSource = nullptr;
    engine::AudioSource* continueButtonAudioSource = nullptr;
    engine::AudioSource* lootAudioSource = nullptr;
    engine::AudioSource* placeAudioSource = nullptr;
    engine::AudioSource* wallHitAudioSource = nullptr;
    engine::AudioSource* explosionAudioSource = nullptr;
    engine::AudioSource* playerHitAudioSource = nullptr;
    engine::AudioSource* enemyHitAudioSource = nullptr;
    engine::AudioSource* enemyDeathAudioSource = nullptr;
    engine::AudioSource* swordAudioSource = nullptr;
    engine::AudioSource* heartItemAudioSource = nullptr;
    engine::AudioSource* coinItemAudioSource = nullptr;
    engine::AudioSource* playerDeathAudioSource = nullptr;
    engine::AudioSource* bowAudioSource = nullptr;
    engine::AudioSource* collectItemAudioSource = nullptr;

protected:
    void GenerateTextures() override;
    void PrepareSounds() override;
};

} // namespace quorvale
