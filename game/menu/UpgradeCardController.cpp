/*
 * Shows one upgrade of the hero in the carousel and turns a click on its card into a purchase.
 * UpdateData reads the stored data afresh and writes it to the widgets, while OnCardClicked only
 * opens a dialog and hands it TryToBuy as the confirm step. Nothing redraws after a purchase,
 * because the next frame's UpdateData picks up the new level and coins. Widgets that are not set
 * are skipped.
 */
#include "game/menu/UpgradeCardController.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/heroes/HeroSpecification.h"
#include "game/menu/MenuCardSounds.h"
#include "game/menu/MenuDialogsController.h"
#include "game/menu/MenuManager.h"
#include "game/persistence/UserData.h"
#include "game/ui/common/AudioSourceExtension.h"
#include "game/ui/common/Loc.h"

#include <string>

namespace quorvale {
namespace {

// The cards describe the hero centred in the menu's hero carousel.
HeroId SelectedCarouselHero() {
    const MenuManager* manager = MenuManager::Get();
    return manager != nullptr ? manager->SelectedHeroInCarousel() : UserData::Get().selectedHero;
}

} // namespace

void UpgradeCardController::RegisterBuyButtonListener() {
    for (engine::Button* button : {buyButton.get(), cardButton.get()}) {
        if (button != nullptr) {
            button->onClick.AddListener(*this, [this] { OnCardClicked(); });
        }
    }
}

void UpgradeCardController::UpdateData() {
    UserData& userData = UserData::Get();
    const HeroData& hero = userData.heroData.at(SelectedCarouselHero());
    const int level = hero.GetUpgradeLevel(id);
    const int maximum = HeroSpecification::GetMaxUpgradeLevel(id);
    const int price = HeroSpecification::GetUpgradePrice(id);
    const int coins = userData.coins;

    if (engine::Text* name = nameText.get()) {
        name->SetText(HeroSpecification::GetUpgradeName(id, true));
    }
    engine::Button* buy = buyButton.get();
    if (buy != nullptr) {
        if (auto* face = buy->gameObject().GetComponent<engine::Image>()) {
            // Coins equal to the price count as enough. The colour is only a hint: too few coins
            // do not disable the buttons, so the dialog still opens.
            face->SetColor(coins < price ? kTooExpensiveColor : kAffordableColor);
        }
    }
    if (engine::Text* label = levelText.get()) {
        label->SetText(std::to_string(level) + "/" + std::to_string(maximum));
    }
    // At level 4 of 5 the card shows a price and the coin; at 5 of 5 it shows the short maximum
    // text, hides the coin and disables both buttons.
    const bool below = level < maximum;
    const bool interactable = below && hero.unlocked;
    if (engine::Text* label = priceText.get()) {
        label->SetText(below ? Loc::FormatNumber(price, 0) : Loc::Get("generic_max_short"));
    }
    if (engine::Image* coin = coinImage.get()) {
        coin->gameObject().SetActive(below);
    }
    for (engine::Button* button : {buy, cardButton.get()}) {
        if (button != nullptr) {
            button->SetInteractable(interactable);
        }
    }
}

void UpgradeCardController::OnCardClicked() {
    // A missing button does not block the click; one that is present but disabled does.
    for (engine::Button* button : {buyButton.get(), cardButton.get()}) {
        if (button != nullptr && !button->interactable()) {
            return;
        }
    }
    PlayMenuClickSound();
    if (MenuDialogsController* dialogs = MenuDialogsController::Get()) {
        // The dialog keeps this callback and may run it after the card is gone; the weak handle
        // then yields null and the purchase reports false.
        engine::Weak<UpgradeCardController> self = this;
        dialogs->ShowBuyUpgradeDialog(id, image.get(), [self] {
            UpgradeCardController* card = self.get();
            return card != nullptr && card->TryToBuy();
        });
    }
}

bool UpgradeCardController::TryToBuy() {
    // Upgrade decides whether the purchase goes through, so the sound plays only after a success.
    if (!UserData::Get().Upgrade(SelectedCarouselHero(), id)) {
        return false;
    }
    if (engine::AudioSource* sound = upgradeSound.get()) {
        AudioSourceExtension::PlaySound(*sound);
    }
    return true;
}

} // namespace quorvale
