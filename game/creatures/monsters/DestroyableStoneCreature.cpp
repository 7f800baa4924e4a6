/*
 * Defines a breakable block whose picture follows its health. AddRequiredComponents cuts the
 * texture into frames, and Update picks one of them from the current health, so damage code needs
 * no knowledge of the cracks. Later survival waves give tougher stones.
 */
#include "game/creatures/monsters/DestroyableStoneCreature.h"

#include "game/core/Constants.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelManager.h"
#include "game/survival/SurvivalModeManager.h"

namespace quorvale {

// Each limit belongs to the better frame. With a maximum of 8 a quarter is 2: health 6 and up
// gives frame 0, 4 and up frame 1, 2 and up frame 2, and anything below 2 frame 3.
int DestroyableStoneCreature::FrameFor(float health, float maxHealth) {
    const float quarter = maxHealth * 0.25f;
    if (health >= 3.0f * quarter) {
        return 0;
    }
    if (health >= 2.0f * quarter) {
        return 1;
    }
    return health >= quarter ? 2 : 3;
}

CreatureProperties DestroyableStoneCreature::GetCreatureProperties() {
    CreatureProperties properties;
    properties.attackable = true;
    properties.receivesRecoil = false;
    properties.receivesCriticalHit = true;
    if (LevelAssets* sounds = assets.get()) {
        properties.hitSound = sounds->enemyHitAudioSource;
    }
    properties.maxHealth = BASE_MAX_HEALTH;
    LevelManager* level = levelManager.get();
    if (const SurvivalModeManager* survival = level != nullptr ? level->survivalModeManager.get() : nullptr) {
        // The wave is read when the properties are made: in wave 3 the maximum is 6 + 3 = 9.
        properties.maxHealth += static_cast<float>(survival->currentWave);
    }
    return properties;
}

void DestroyableStoneCreature::AddRequiredComponents() {
    const std::shared_ptr<const engine::Texture> texture = assets ? assets->destroyableStoneTexture : nullptr;
    if (texture) {
        for (int i = 0; i < FRAME_COUNT; ++i) {
            // The frames lie side by side in one row, so frame 2 starts at x = 32.
            sprites[static_cast<size_t>(i)] =
                engine::Sprite::Create(texture, {i * FRAME_PIXELS, 0, FRAME_PIXELS, FRAME_PIXELS},
                                       {0.5f, 0.5f}, static_cast<float>(Constants::PIXELS_PER_UNIT));
        }
        AddSprite(sprites[0], SortingLayerId::GAME_ELEMENTS);
    } else {
        AddSprite(nullptr, SortingLayerId::GAME_ELEMENTS, false);
    }
    AddPhysicsBody({.fakeKinematic = true, .extraHeavy = true});
    AddBoxShape();
}

void DestroyableStoneCreature::Update() {
    CreatureController::Update();
    engine::SpriteRenderer* view = spriteView.get();
    const engine::Sprite& frame = sprites[static_cast<size_t>(FrameFor(state.health, props.maxHealth))];
    // Without the stone's texture the frames are empty, and the check keeps the sprite set at
    // creation from being replaced by an empty one.
    if (view != nullptr && frame.texture) {
        view->SetSprite(frame);
    }
}

void DestroyableStoneCreature::StartDyingAnimation() {
    PlaySmokeDeathAnimation(false);
}

} // namespace quorvale
