#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/HeroId.h"
#include "game/core/UpgradeId.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Text;
} // namespace engine

namespace quorvale {

// One upgrade of the hero centred in the hero carousel: its name, level and the price of the next
// level, or "MAX." once there is none. It follows the carousel and the stored data every frame.
class UpgradeCardController : public engine::Component {
public:
    static constexpr engine::Color kAffordableColor{193.0f / 255.0f, 228.0f / 255.0f, 248.0f / 255.0f, 1.0f};
    // A duller blue while the coins do not reach the price.
    static constexpr engine::Color kTooExpensiveColor{146.0f / 255.0f, 186.0f / 255.0f, 209.0f / 255.0f,
                                                      1.0f};

    UpgradeId id = UpgradeId::MAX_HEALTH;
    engine::Weak<engine::Button> buyButton;
    engine::Weak<engine::Button> cardButton;
    engine::Weak<engine::Text> nameText;
    engine::Weak<engine::Text> priceText;
    engine::Weak<engine::Text> levelText;
    engine::Weak<engine::Image> image;
    engine::Weak<engine::Image> coinImage;
    engine::Weak<engine::AudioSource> upgradeSound;

    // The scene sets the fields before it switches the card on.
    void Awake() override { RegisterBuyButtonListener(); }
    // The first refresh waits for the start of the frame: the prices need the menu manager's hero
    // selection, and the manager sets up after the cards.
    void Start() override { UpdateData(); }
    void Update() override { UpdateData(); }

    void UpdateData();
    // Offers the next level; a locked hero's or a maximal upgrade's card does nothing.
    void OnCardClicked();
    void RegisterBuyButtonListener();

private:
    bool TryToBuy();
};

} // namespace quorvale
