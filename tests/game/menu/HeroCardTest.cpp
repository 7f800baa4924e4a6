/*
 * Drives the hero cards of the menu by taps and reads the outcome from the card's widgets, the
 * carousel, the buy dialog, the user data and the audio sources. Each test opens the menu, stands
 * the carousel on a hero and then looks up cards by object name. Time is stepped by hand, so
 * scrolling and music fades move on only as far as a test lets them.
 */
#include "MenuCardsFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/menu/HeroCardController.h"
#include "game/ui/common/AudioSourceExtension.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

class HeroCard : public MenuCardsFixture {
protected:
    HeroCardController& Card(HeroId id) {
        // The object name is the prefix plus the id's text: SHADOW gives "HeroCardSHADOW".
        return Get<HeroCardController>("HeroCard" + std::string(ToString(id)));
    }
    engine::AudioSource& Music() { return *MenuManager::Get()->MenuMusic(); }
    engine::AudioSource& UnlockSound() { return *MenuAssets::Get()->unlockAudioSource.get(); }
};

TEST_F(HeroCard, ATapAwayFromTheCentreOnlyScrollsThere) {
    OpenMenu();
    ShowHero(HeroId::ORMUND);
    TapOn(Card(HeroId::SKYE));
    EXPECT_EQ(HeroCarousel().selectedIndex(), 1);
    EXPECT_FALSE(Shown("BuyDialog"));

    // The carousel already names SKYE as selected, but the card has to come to rest before a
    // second tap counts as one on the centred hero.
    Settle();
    TapOn(Card(HeroId::SKYE));
    ASSERT_TRUE(Shown("BuyDialog"));
    EXPECT_EQ(BuyDialog().titleText.get()->text(), "UNLOCK SKYE?");
}

TEST_F(HeroCard, TheCentredUnlockedHeroOffersNothing) {
    OpenMenu();
    ShowHero(HeroId::ORMUND);
    TapOn(Card(HeroId::ORMUND));
    EXPECT_FALSE(Shown("BuyDialog"));
    EXPECT_EQ(HeroCarousel().selectedIndex(), 0);
}

TEST_F(HeroCard, BuyingAHeroTakesTheCoinsAtOnceAndRestartsTheMusicUnderTheJingle) {
    UserData::Get().SaveCoins(150000);
    OpenMenu();
    ShowHero(HeroId::SKYE);
    HeroCardController& skye = Card(HeroId::SKYE);
    EXPECT_TRUE(skye.lockImage.get()->gameObject().activeSelf());
    EXPECT_TRUE(skye.priceDisplay.get()->activeSelf());
    EXPECT_FALSE(skye.nameText.get()->gameObject().activeSelf());
    EXPECT_EQ(skye.priceText.get()->text(), "100,000");
    // Waits out the fade-in with 0.1 s to spare, so that the low volume further down can only come
    // from the purchase.
    StepSeconds(AudioSourceExtension::MUSIC_FADE_IN_SECONDS + 0.1f);
    ASSERT_FLOAT_EQ(Music().volume(), AudioSourceExtension::MUSIC_VOLUME);

    TapOn(skye);
    TapOn(*BuyDialog().buyButton.get());
    // 150,000 minus the shown price of 100,000.
    EXPECT_EQ(UserData::Get().coins, 50000);
    EXPECT_TRUE(UserData::Get().heroData.at(HeroId::SKYE).unlocked);
    EXPECT_FALSE(Shown("BuyDialog"));
    EXPECT_FALSE(skye.lockImage.get()->gameObject().activeSelf());
    EXPECT_FALSE(skye.priceDisplay.get()->activeSelf());
    EXPECT_TRUE(skye.nameText.get()->gameObject().activeSelf());
    EXPECT_EQ(skye.nameText.get()->text(), "SKYE");
    EXPECT_TRUE(UnlockSound().isPlaying());
    EXPECT_TRUE(Music().isPlaying());
    // Playing yet almost silent: the music has begun again at the bottom of its fade.
    EXPECT_LT(Music().volume(), 0.1f);

    StepSeconds(AudioSourceExtension::MUSIC_FADE_IN_SECONDS + 0.1f);
    EXPECT_FLOAT_EQ(Music().volume(), AudioSourceExtension::MUSIC_VOLUME);
}

TEST_F(HeroCard, ThePictureFollowsTheLynxSwitchAndGreysWhileLocked) {
    OpenMenu();
    ShowHero(HeroId::ORMUND);
    HeroCardController& ormund = Card(HeroId::ORMUND);
    HeroCardController& skye = Card(HeroId::SKYE);
    EXPECT_EQ(*ormund.heroImage.get()->sprite(), ormund.heroSprites[0]);

    UserData::Get().SaveLynx(true);
    Step();
    EXPECT_EQ(*ormund.heroImage.get()->sprite(), ormund.ormundLynxSkin);
    EXPECT_EQ(*skye.heroImage.get()->sprite(), skye.heroSprites[1]);
    EXPECT_NE(ormund.ormundLynxSkin, ormund.heroSprites[0]);

    EXPECT_EQ(ormund.heroImage.get()->color(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    // The locked card is dimmed to 0.8 in the colour channels only; alpha stays at 1.
    EXPECT_EQ(skye.heroImage.get()->color(), (engine::Color{0.8f, 0.8f, 0.8f, 1.0f}));
}

} // namespace
} // namespace quorvale
