/*
 * Holds what the objects of a level share, in one component. The scene assigns prefabs, textures,
 * animators and clips; Load(), inherited from Assets, then makes the health bar textures and the
 * audio sources from them. The order matters, because Load() works only once: a clip assigned
 * afterwards gets no source. Users of a field must allow for it being empty.
 */
#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/SceneSingleton.h"
#include "game/level/Assets.h"

#include <memory>

namespace engine {
// A declaration is enough here, as the class only keeps weak references to sources; code that
// plays one needs the full header.
class AudioSource;
}

namespace quorvale {

// The level's shared textures, animator controllers, sounds and templates, found by its object's
// name (Get()). The level scene sets the fields; an asset the game does not have yet stays empty,
// and a sound without a clip gets no source.
class LevelAssets : public Assets, public SceneSingleton<LevelAssets> {
public:
    static constexpr const char* OBJECT_NAME = "LevelAssets";

    using TexturePtr = std::shared_ptr<const engine::Texture>;
    using AnimatorPtr = std::shared_ptr<const engine::AnimatorController>;

    // Templates to make new objects from, not objects standing in the scene.
    engine::Prefab criticalHitText;
    engine::Prefab playerMagicProjectileParticleSystem;
    engine::Prefab playerMagicProjectileImpactParticleSystem;
    engine::Prefab monsterMagicProjectileParticleSystem;
    engine::Prefab monsterMagicProjectileImpactParticleSystem;

    // Textures are shared and const: several renderers can hold the same one, and none can change
    // it through this pointer.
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

    // Controllers are const as well, so one can serve many creatures at once; what differs between
    // two creatures has to be kept outside it.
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
    // Made by GenerateTextures() together with the foreground, so both are empty before Load() and
    // anything assigned to them earlier is replaced.
    TexturePtr healthProgressBackgroundTexture;

    // Each clip from here on has a source field of the matching name below, and PrepareSounds()
    // joins the two. Adding a sound takes three changes: the clip, the source and a row in that
    // method's table.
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

    // Sources on this object, made by Load(); empty where the clip is missing.
    engine::Weak<engine::AudioSource> inGameMusicAudioSource;
    // Weak, because the object's components own the sources: a reference reads as empty once its
    // source is destroyed, so test it before playing. Each sound has a source of its own, so
    // settings changed on one leave the others alone.
    engine::Weak<engine::AudioSource> magicAudioSource;
    engine::Weak<engine::AudioSource> magicImpactAudioSource;
    engine::Weak<engine::AudioSource> clickAudioSource;
    engine::Weak<engine::AudioSource> supermodeAudioSource;
    engine::Weak<engine::AudioSource> nextWaveAudioSource;
    engine::Weak<engine::AudioSource> pauseButtonAudioSource;
    engine::Weak<engine::AudioSource> continueButtonAudioSource;
    engine::Weak<engine::AudioSource> lootAudioSource;
    engine::Weak<engine::AudioSource> placeAudioSource;
    engine::Weak<engine::AudioSource> wallHitAudioSource;
    engine::Weak<engine::AudioSource> explosionAudioSource;
    engine::Weak<engine::AudioSource> playerHitAudioSource;
    engine::Weak<engine::AudioSource> enemyHitAudioSource;
    engine::Weak<engine::AudioSource> enemyDeathAudioSource;
    engine::Weak<engine::AudioSource> swordAudioSource;
    engine::Weak<engine::AudioSource> heartItemAudioSource;
    engine::Weak<engine::AudioSource> coinItemAudioSource;
    engine::Weak<engine::AudioSource> playerDeathAudioSource;
    engine::Weak<engine::AudioSource> bowAudioSource;
    engine::Weak<engine::AudioSource> collectItemAudioSource;

protected:
    // Needs nothing from the scene, as its colours are fixed in code.
    void GenerateTextures() override;
    // Reads the clip fields as they are at that moment and overwrites every source field, with
    // null where the clip is empty.
    void PrepareSounds() override;
};

} // namespace quorvale
