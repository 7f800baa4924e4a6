/*
 * Checks what the menu's upgrade cards show and whether they can be tapped for three cases: an
 * upgrade at its maximum, a locked hero and a purchase. Each test prepares the data it needs,
 * opens the menu and brings a hero to the centre, since the cards follow the centred hero. The
 * purchase then runs from card to dialog to stored data and back to the card.
 */
#include "MenuCardsFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/menu/UpgradeCardController.h"
#include "game/ui/common/AudioSourceExtension.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

class UpgradeCard : public MenuCardsFixture {
protected:
    UpgradeCardController& Card(UpgradeId id) {
        return Get<UpgradeCardController>("UpgradeCard" + std::string(ToString(id)));
    }
    // Both the buy button and the card as a whole take taps, so a card counts as blocked only when
    // neither is interactable.
    bool EitherButtonUsable(UpgradeCardController& card) {
        return card.buyButton.get()->interactable() || card.cardButton.get()->interactable();
    }
    engine::Color BuyButtonColor(UpgradeCardController& card) {
        return card.buyButton.get()->gameObject().GetComponent<engine::Image>()->color();
    }
};

TEST_F(UpgradeCard, AtItsMaximumShowsMaxAndCannotBeTapped) {
    UserData::Get().SaveUpgradeLevel(HeroId::ORMUND, UpgradeId::MAX_HEALTH, 6);
    UserData::Get().Load();
    OpenMenu();
    ShowHero(HeroId::ORMUND);
    UpgradeCardController& health = Card(UpgradeId::MAX_HEALTH);
    EXPECT_EQ(health.priceText.get()->text(), "MAX.");
    EXPECT_EQ(health.levelText.get()->text(), "6/6");
    EXPECT_FALSE(health.coinImage.get()->gameObject().activeSelf());
    EXPECT_FALSE(EitherButtonUsable(health));
    // Both ways into the dialog are tried, as either one alone could still open it.
    TapOn(*health.buyButton.get());
    TapOn(health);
    EXPECT_FALSE(Shown("BuyDialog"));
}

TEST_F(UpgradeCard, ALockedHerosUpgradesShowTheirPriceButCannotBeTapped) {
    OpenMenu();
    // Tom has not been unlocked in this test's data, so his price is shown but leads nowhere.
    ShowHero(HeroId::TOM);
    UpgradeCardController& strength = Card(UpgradeId::ATTACK_DAMAGE);
    EXPECT_EQ(strength.nameText.get()->text(), "STRENGTH");
    EXPECT_EQ(strength.levelText.get()->text(), "1/11");
    EXPECT_EQ(strength.priceText.get()->text(), "2,000");
    EXPECT_FALSE(EitherButtonUsable(strength));
    TapOn(strength);
    EXPECT_FALSE(Shown("BuyDialog"));
}

TEST_F(UpgradeCard, BuyingRaisesTheCentredHerosLevelWithoutInterruptingTheMusic) {
    UserData::Get().SaveCoins(3000);
    OpenMenu();
    ShowHero(HeroId::ORMUND);
    // The fade-in has to be over first, or the volume check at the end would not find the full
    // MUSIC_VOLUME.
    StepSeconds(AudioSourceExtension::MUSIC_FADE_IN_SECONDS + 0.1f);
    UpgradeCardController& recoil = Card(UpgradeId::ATTACK_RECOIL_INTENSITY);
    EXPECT_EQ(recoil.nameText.get()->text(), "REC.");
    EXPECT_EQ(BuyButtonColor(recoil), UpgradeCardController::kAffordableColor);

    TapOn(*recoil.buyButton.get());
    ASSERT_TRUE(Shown("BuyDialog"));
    EXPECT_EQ(BuyDialog().titleText.get()->text(), "UPGRADE RECOIL?");
    TapOn(*BuyDialog().buyButton.get());
    EXPECT_FALSE(Shown("BuyDialog"));
    // Level 2 cost 2,000 of the 3,000 coins. The 1,000 left do not cover the next price, so the
    // button's colour changes below.
    EXPECT_EQ(UserData::Get().coins, 1000);
    EXPECT_EQ(UserData::Get().heroData.at(HeroId::ORMUND).attackRecoilIntensityLevel, 2);
    // Another hero's level must stay as it was.
    EXPECT_EQ(UserData::Get().heroData.at(HeroId::SKYE).attackRecoilIntensityLevel, 1);
    EXPECT_EQ(recoil.levelText.get()->text(), "2/10");
    // The next level costs 5,000, more than is left.
    EXPECT_EQ(recoil.priceText.get()->text(), "5,000");
    EXPECT_EQ(BuyButtonColor(recoil), UpgradeCardController::kTooExpensiveColor);
    EXPECT_TRUE(recoil.upgradeSound.get()->isPlaying());
    EXPECT_FLOAT_EQ(MenuManager::Get()->MenuMusic()->volume(), AudioSourceExtension::MUSIC_VOLUME);
}

} // namespace
} // namespace quorvale
