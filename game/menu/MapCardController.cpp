/*
 * Shows the stored state of a map and reacts to clicks on its card. UpdateData switches the locked
 * and unlocked widgets in opposition, so lock and highscore do not show together. Depending on the
 * carousel and the stored data, a click scrolls, moves the menu on or opens the buy dialog, whose
 * callback ends in TryToBuy.
 */
#include "game/menu/MapCardController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SnapCarousel.h"
#include "engine/ui/Text.h"
#include "game/core/Features.h"
#include "game/heroes/MapSpecification.h"
#include "game/menu/MenuCardSounds.h"
#include "game/menu/MenuDialogsController.h"
#include "game/menu/MenuManager.h"
#include "game/persistence/UserData.h"
#include "game/ui/common/Loc.h"

#include <string>

namespace quorvale {

void MapCardController::Awake() {
    GetComponents();
    UpdateData();
    RegisterBuyButtonListener();
    if (Features::Get().isRelease && id == MapId::TEST) {
        scene().Destroy(gameObject());
    }
}

void MapCardController::Start() {
    menuManager = MenuManager::Get();
}

void MapCardController::GetComponents() {
    carousel = gameObject().GetComponentInParent<engine::SnapCarousel>();
}

void MapCardController::RegisterBuyButtonListener() {
    if (engine::Button* button = cardButton.get()) {
        button->onClick.AddListener(*this, [this] { OnCardClicked(); });
    }
}

void MapCardController::UpdateData() {
    const MapData& data = UserData::Get().mapData.at(id);
    const bool unlocked = data.unlocked;
    if (engine::Text* name = nameText.get()) {
        name->SetText(std::string(ToString(id)));
    }
    // The overlay and the lock picture are separate widgets, and either may be unset.
    for (engine::Image* shownWhenLocked : {lockedOverlay.get(), lockImage.get()}) {
        if (shownWhenLocked != nullptr) {
            shownWhenLocked->gameObject().SetActive(!unlocked);
        }
    }
    if (engine::GameObject* price = priceDisplay.get()) {
        price->SetActive(!unlocked);
    }
    if (engine::Text* price = priceText.get()) {
        price->SetText(Loc::FormatNumber(MapSpecification::GetUnlockPrice(id), 0));
    }
    if (engine::Image* crown = crownImage.get()) {
        crown->gameObject().SetActive(unlocked);
    }
    if (engine::Text* highscore = highscoreText.get()) {
        highscore->gameObject().SetActive(unlocked);
        highscore->SetText(Loc::FormatNumber(data.highscore, 0));
    }
}

void MapCardController::OnCardClicked() {
    PlayMenuClickSound();
    engine::SnapCarousel* row = carousel.get();
    // Compares the carousel position with the map id, which works as long as the cards stand in
    // MapId order. With no carousel the card is treated as centred.
    if (row != nullptr && row->selectedIndex() != static_cast<int>(id)) {
        row->ScrollTo(static_cast<int>(id));
        return;
    }
    if (UserData::Get().mapData.at(id).unlocked) {
        if (MenuManager* manager = menuManager.get()) {
            // Goes to the section whose value follows the current one. SwitchToSection first
            // leaves the map section, and that stores the centred map as the selected one.
            manager->SwitchToSection(static_cast<MenuSection>(static_cast<int>(manager->currentSection) + 1));
        }
        // Stands outside the manager check, so an unlocked map is not offered for sale even when
        // there is no manager.
        return;
    }
    if (MenuDialogsController* dialogs = MenuDialogsController::Get()) {
        // Held weakly because the dialog may call back after this card was destroyed; the answer
        // is then false.
        engine::Weak<MapCardController> self = this;
        dialogs->ShowBuyMapDialog(id, image.get(), [self] {
            MapCardController* card = self.get();
            return card != nullptr && card->TryToBuy();
        });
    }
}

bool MapCardController::TryToBuy() {
    if (!UserData::Get().UnlockMap(id)) {
        return false;
    }
    PlayUnlockJingle();
    // Redraws at once, so the lock and price are gone before the dialog gets its answer.
    UpdateData();
    return true;
}

} // namespace quorvale
