#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "game/core/HeroId.h"
#include "game/menu/MenuCard.h"

#include <array>

namespace engine {
class Button;
class GameObject;
class Image;
class SnapCarousel;
class Text;
} // namespace engine

namespace quorvale {

// One hero in the hero carousel: its picture, and either its name or a lock with its price. It
// mirrors the stored data every frame, so a purchase or the lynx switch shows at once.
class HeroCardController : public MenuCard {
public:
    HeroId id = HeroId::ORMUND;
    engine::Weak<engine::Text> nameText;
    engine::Weak<engine::Image> heroImage;
    engine::Weak<engine::Image> lockImage;
    std::array<engine::Sprite, kHeroIdCount> heroSprites;
    engine::Sprite ormundLynxSkin;
    engine::Weak<engine::Button> cardButton;
    engine::Weak<engine::Text> priceText;
    engine::Weak<engine::GameObject> priceDisplay;
    engine::Weak<engine::SnapCarousel> carousel;

    // The scene sets the fields before it switches the card on; this finds the carousel above.
    void Awake() override;
    void Update() override { UpdateData(); }
    MenuSection section() const override { return MenuSection::HERO; }

    void GetComponents();
    void UpdateData();
    // A card away from the centre only scrolls there; the centred card of a locked hero offers it.
    void OnCardClicked() override;
    void RegisterBuyButtonListener();

private:
    bool TryToBuy();
};

} // namespace quorvale
