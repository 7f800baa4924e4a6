/*
 * Covers which maps a build preset offers, what a tap on the centred unlocked map does and how a
 * locked map is bought. The active preset decides whether the TEST map has a card, so it is set
 * before the menu opens. Results are read from the card, the buy dialog, the menu manager and the
 * user data.
 */
#include "MenuCardsFixture.h"

#include "game/menu/MapCardController.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

class MapCard : public MenuCardsFixture {
protected:
    MapCardController& Card(MapId id) {
        return Get<MapCardController>("MapCard" + std::string(ToString(id)));
    }
};

TEST_F(MapCard, AReleaseBuildOffersNoTestMap) {
    struct Case {
        const Features* preset;
        int cards;
    };
    // The menu is opened anew for each preset: release leaves one card, debug adds the TEST card
    // as the second.
    for (const Case& c : {Case{&Features::RELEASE, 1}, Case{&Features::DEBUG, 2}}) {
        Features::SetActive(*c.preset);
        OpenMenu();
        EXPECT_EQ(MapCarousel().elementCount(), c.cards) << "release " << c.preset->isRelease;
        EXPECT_EQ(Shown("MapCardTEST"), c.cards == 2);
    }
}

TEST_F(MapCard, TheCentredUnlockedMapMovesOnToTheHeroes) {
    OpenMenu();
    MapCardController& grassland = Card(MapId::GRASSLAND);
    EXPECT_TRUE(grassland.crownImage.get()->gameObject().activeSelf());
    EXPECT_FALSE(grassland.lockedOverlay.get()->gameObject().activeSelf());
    TapOn(grassland);
    EXPECT_EQ(MenuManager::Get()->currentSection, MenuSection::HERO);
    EXPECT_FALSE(Shown("MapSection"));
}

TEST_F(MapCard, ALockedMapIsBoughtForFiveCoinsAndShowsItsHighscore) {
    Features::SetActive(Features::DEBUG);
    UserData::Get().Load();
    UserData::Get().SaveCoins(12);
    OpenMenu();
    MapCardController& test = Card(MapId::TEST);
    EXPECT_EQ(test.nameText.get()->text(), "TEST");
    EXPECT_EQ(test.priceText.get()->text(), "5");
    EXPECT_FALSE(test.highscoreText.get()->gameObject().activeSelf());

    // The card is still off the centre, so this tap only scrolls to it; once it has settled, the
    // next one opens the offer.
    TapOn(test);
    EXPECT_FALSE(Shown("BuyDialog"));
    Settle();
    TapOn(test);
    ASSERT_TRUE(Shown("BuyDialog"));
    EXPECT_EQ(BuyDialog().titleText.get()->text(), "UNLOCK TEST?");
    // No map has a description of its own: the dialog shows the key.
    EXPECT_EQ(BuyDialog().messageText.get()->text(), "menu_text_map_description_test");

    TapOn(*BuyDialog().buyButton.get());
    // 12 coins minus the price of 5.
    EXPECT_EQ(UserData::Get().coins, 7);
    EXPECT_FALSE(test.lockImage.get()->gameObject().activeSelf());
    EXPECT_FALSE(test.priceDisplay.get()->activeSelf());
    EXPECT_TRUE(test.crownImage.get()->gameObject().activeSelf());
    EXPECT_EQ(test.highscoreText.get()->text(), "0");
    // The purchase stays in the map section, unlike a tap on a map that was already unlocked.
    EXPECT_EQ(MenuManager::Get()->currentSection, MenuSection::MAP);
}

} // namespace
} // namespace quorvale
