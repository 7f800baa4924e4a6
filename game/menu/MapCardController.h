#pragma once

#include "engine/scene/Object.h"
#include "game/core/MapId.h"
#include "game/menu/MenuCard.h"

namespace engine {
class Button;
class GameObject;
class Image;
class SnapCarousel;
class Text;
} // namespace engine

namespace quorvale {

class MenuManager;

// One map in the map carousel: its picture with its name, and either its highscore under a crown
// or a lock with its price. It mirrors the stored data every frame.
class MapCardController : public MenuCard {
public:
    MapId id = MapId::GRASSLAND;
    engine::Weak<engine::Image> image;
    engine::Weak<engine::Image> lockedOverlay;
    engine::Weak<engine::Text> nameText;
    engine::Weak<engine::Image> crownImage;
    engine::Weak<engine::Text> highscoreText;
    engine::Weak<engine::Image> lockImage;
    engine::Weak<engine::Button> cardButton;
    engine::Weak<engine::Text> priceText;
    engine::Weak<engine::GameObject> priceDisplay;
    engine::Weak<engine::SnapCarousel> carousel;
    engine::Weak<MenuManager> menuManager;

    // The scene sets the fields before it switches the card on. A release build offers no test map,
    // so that card removes itself.
    void Awake() override;
    // The menu manager's object is switched on after the cards, so it is taken here.
    void Start() override;
    void Update() override { UpdateData(); }
    MenuSection section() const override { return MenuSection::MAP; }

    void GetComponents();
    void UpdateData();
    // A card away from the centre only scrolls there; the centred card of an unlocked map moves on
    // to the heroes, of a locked map offers it.
    void OnCardClicked() override;
    void RegisterBuyButtonListener();

private:
    bool TryToBuy();
};

} // namespace quorvale
