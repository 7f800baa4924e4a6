/*
 * Keeps a hero's card in step with the stored data and turns a click into a scroll or an offer to
 * buy. UpdateData reads UserData and writes to whichever widgets are set. A purchase takes a round
 * trip: the click hands the buy dialog a callback, and that callback leads back to TryToBuy.
 */
#include "game/menu/HeroCardController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SnapCarousel.h"
#include "engine/ui/Text.h"
#include "game/heroes/HeroSpecification.h"
#include "game/menu/MenuCardSounds.h"
#include "game/menu/MenuDialogsController.h"
#include "game/persistence/UserData.h"
#include "game/ui/common/Loc.h"

#include <string>

namespace quorvale {
namespace {
constexpr engine::Color kUnlockedTint{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kLockedTint{0.8f, 0.8f, 0.8f, 1.0f};
} // namespace

void HeroCardController::Awake() {
    GetComponents();
    UpdateData();
    RegisterBuyButtonListener();
}

void HeroCardController::GetComponents() {
    carousel = gameObject().GetComponentInParent<engine::SnapCarousel>();
}

void HeroCardController::RegisterBuyButtonListener() {
    if (engine::Button* button = cardButton.get()) {
        button->onClick.AddListener(*this, [this] { OnCardClicked(); });
    }
}

void HeroCardController::UpdateData() {
    UserData& userData = UserData::Get();
    const bool unlocked = userData.heroData.at(id).unlocked;
    if (engine::Image* picture = heroImage.get()) {
        const bool lynx = id == HeroId::ORMUND && userData.lynx;
        // The sprites are indexed by hero id, so heroSprites has to be filled in HeroId order. The
        // lynx skin replaces Ormund's entry alone.
        picture->SetSprite(lynx ? ormundLynxSkin : heroSprites[static_cast<size_t>(id)]);
        picture->SetColor(unlocked ? kUnlockedTint : kLockedTint);
    }
    if (engine::Image* lock = lockImage.get()) {
        lock->gameObject().SetActive(!unlocked);
    }
    if (engine::GameObject* price = priceDisplay.get()) {
        price->SetActive(!unlocked);
    }
    if (engine::Text* price = priceText.get()) {
        price->SetText(Loc::FormatNumber(HeroSpecification::GetUnlockPrice(id), 0));
    }
    if (engine::Text* name = nameText.get()) {
        name->gameObject().SetActive(unlocked);
        name->SetText(std::string(ToString(id)));
    }
}

void HeroCardController::OnCardClicked() {
    PlayMenuClickSound();
    engine::SnapCarousel* row = carousel.get();
    // The id doubles as the card's position in the carousel. Without a carousel the card counts as
    // centred and goes straight on to the offer.
    if (row != nullptr && row->selectedIndex() != static_cast<int>(id)) {
        row->ScrollTo(static_cast<int>(id));
        return;
    }
    if (UserData::Get().heroData.at(id).unlocked) {
        return;
    }
    if (MenuDialogsController* dialogs = MenuDialogsController::Get()) {
        // The callback may run after the card is gone, so it holds a weak reference and then
        // reports that nothing was bought.
        engine::Weak<HeroCardController> self = this;
        dialogs->ShowBuyHeroDialog(id, heroImage.get(), [self] {
            HeroCardController* card = self.get();
            return card != nullptr && card->TryToBuy();
        });
    }
}

bool HeroCardController::TryToBuy() {
    // A refused unlock leaves the card as it is, without a jingle, and the dialog learns of it
    // through false.
    if (!UserData::Get().UnlockHero(id)) {
        return false;
    }
    PlayUnlockJingle();
    UpdateData();
    return true;
}

} // namespace quorvale
