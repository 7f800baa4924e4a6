/*
 * Draws the hero's health as a row of hearts. Start registers Initialize with the level, which
 * builds the row once the game has started; until then Update does nothing. After that each frame
 * picks the sprites anew from the current health.
 */
#include "game/ui/level/PlayerHealthDisplay.h"

#include "engine/scene/GameObject.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/LevelManager.h"

#include <algorithm>

namespace quorvale {

int PlayerHealthDisplay::GetSpriteForHeart(int index, float health) {
    // The part of the health this heart stands for. With health 2.75, hearts 0 and 1 give 1 and
    // sprite 4, heart 2 gives 0.75 and sprite 3, and heart 3 is clamped from -0.25 to 0 and gets
    // sprite 0.
    const float fill = std::clamp(health - static_cast<float>(index), 0.0f, 1.0f);
    if (fill < 0.01f) {
        return 0;
    }
    if (fill < 0.5f) {
        return 1;
    }
    if (fill < 0.75f) {
        return 2;
    }
    return fill < 1.0f ? 3 : 4;
}

// The level may be built after the display, so it is looked up before the first frame.
void PlayerHealthDisplay::Start() {
    levelManager = LevelManager::Get();
    if (LevelManager* level = levelManager.get()) {
        level->AddOnGameStartedCallback(Callback::Of<&PlayerHealthDisplay::Initialize>(*this));
    }
}

void PlayerHealthDisplay::Initialize() {
    if (const LevelManager* level = levelManager.get()) {
        player = level->player;
    }
    CreateHeartImages();
    initialized = true;
}

void PlayerHealthDisplay::CreateHeartImages() {
    const PlayerCreature* hero = player.get();
    if (hero == nullptr || !heartTemplate) {
        return;
    }
    // A fractional maximum still gets a heart for its remainder: 3.5 makes four.
    for (int i = 0; static_cast<float>(i) < hero->props.maxHealth; ++i) {
        engine::GameObject& heart = scene().Instantiate(heartTemplate, &transform());
        heartImages.emplace_back(heart.GetComponent<engine::Image>());
    }
}

void PlayerHealthDisplay::Update() {
    if (initialized) {
        UpdateHeartImages();
    }
}

void PlayerHealthDisplay::UpdateHeartImages() {
    const PlayerCreature* hero = player.get();
    if (hero == nullptr) {
        return;
    }
    for (size_t i = 0; i < heartImages.size(); ++i) {
        if (engine::Image* image = heartImages[i].get()) {
            image->SetSprite(heartTextures[static_cast<size_t>(
                GetSpriteForHeart(static_cast<int>(i), hero->state.health))]);
        }
    }
}

} // namespace quorvale
