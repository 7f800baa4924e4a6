#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

#include <array>
#include <vector>

namespace quorvale {

class LevelManager;
class PlayerCreature;

// A row of hearts for the hero's health, one per unit of its maximum health, each filled by the
// health it stands for. The row is made when the game starts and keeps its length for the round.
class PlayerHealthDisplay : public engine::Component {
public:
    static constexpr int HEART_SPRITE_COUNT = 5;

    // A tree whose root carries the heart's Image; copies are laid out by the display's object.
    engine::Prefab heartTemplate;
    // From empty to full.
    std::array<engine::Sprite, HEART_SPRITE_COUNT> heartTextures;
    engine::Weak<PlayerCreature> player;
    std::vector<engine::Weak<engine::Image>> heartImages;
    bool initialized = false;
    engine::Weak<LevelManager> levelManager;

    // The sprite index for heart `index` at that health: 0 empty, 1 less than half, 2 half,
    // 3 three quarters, 4 full.
    static int GetSpriteForHeart(int index, float health);

    void Start() override;
    void Update() override;
    void Initialize();

private:
    void CreateHeartImages();
    void UpdateHeartImages();
};

} // namespace quorvale
