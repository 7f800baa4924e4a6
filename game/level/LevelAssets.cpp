/*
 * Fills in the part of the level's assets that is made in code: the two health bar textures and an
 * audio source for each clip that is present. Both steps are run by Assets::Load(), so the scene
 * has to set the clips before that call.
 */
#include "game/level/LevelAssets.h"

#include "engine/audio/AudioSource.h"

#include <utility>

namespace quorvale {

// One pixel is enough for a plain colour, whatever size the bar is drawn at.
void LevelAssets::GenerateTextures() {
    healthProgressForegroundTexture = engine::Texture::Solid(1, 1, engine::Texture::Pack(255, 0, 0));
    // 0.75 of 255, rounded.
    healthProgressBackgroundTexture = engine::Texture::Solid(1, 1, engine::Texture::Pack(38, 43, 68, 191));
}

void LevelAssets::PrepareSounds() {
    // Pairs each clip with the field for its source. Both halves point at members, so the loop
    // below writes straight into this object. A new sound needs a row here, or its source stays
    // empty after Load().
    const std::pair<const engine::AudioClipPtr*, engine::Weak<engine::AudioSource>*> sounds[] = {
        {&inGameMusicSound, &inGameMusicAudioSource},
        {&magicSound, &magicAudioSource},
        {&magicImpactSound, &magicImpactAudioSource},
        {&clickSound, &clickAudioSource},
        {&nextWaveSound, &nextWaveAudioSource},
        {&continueButtonSound, &continueButtonAudioSource},
        {&pauseButtonSound, &pauseButtonAudioSource},
        {&lootSound, &lootAudioSource},
        {&placeSound, &placeAudioSource},
        {&wallHitSound, &wallHitAudioSource},
        {&supermodeSound, &supermodeAudioSource},
        {&explosionSound, &explosionAudioSource},
        {&playerHitSound, &playerHitAudioSource},
        {&enemyHitSound, &enemyHitAudioSource},
        {&enemyDeathSound, &enemyDeathAudioSource},
        {&swordSound, &swordAudioSource},
        {&heartItemSound, &heartItemAudioSource},
        {&coinItemSound, &coinItemAudioSource},
        {&playerDeathSound, &playerDeathAudioSource},
        {&bowSound, &bowAudioSource},
        {&collectItemSound, &collectItemAudioSource},
    };
    for (const auto& [clip, source] : sounds) {
        // A source without a clip would warn at every Play.
        *source = *clip ? &AddAudioSource(*clip) : nullptr;
    }
}

} // namespace quorvale
