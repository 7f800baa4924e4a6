/*
 * Drives the purchase dialog of the menu through taps, as a player with too few coins would, and
 * checks its texts, prices and symbols. The first buy tap turns the dialog into an offer to get
 * coins, and the second one leads to the shop scene. Closing and reopening the dialog has to undo
 * that change. The placeholder test covers the function that puts values into numbered text
 * templates.
 */
#include "MenuCardsFixture.h"

#include "engine/ui/Button.h"
#include "game/heroes/HeroSpecification.h"
#include "game/menu/HeroCardController.h"
#include "game/menu/MenuText.h"
#include "game/menu/SceneTransition.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

struct PlaceholderCase {
    const char* format;
    // The list doesn't own its elements: they live as long as the case it was written in. The
    // cases therefore stay in a plain array, as copies in a vector would point to values already
    // gone.
    std::initializer_list<std::string_view> values;
    const char* expected;
};

TEST(FillPlaceholders, ReplacesEachNumberedPlaceholderOnce) {
    // In the last case only value 0 exists, so {2} stays as it is, and so do a name, empty braces
    // and a lone brace.
    const PlaceholderCase cases[] = {
        {"UNLOCK {0}?", {"SKYE"}, "UNLOCK SKYE?"},
        {"{0} UPGRADEN?", {"LEBEN"}, "LEBEN UPGRADEN?"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        // A value that reads like a placeholder is not filled in again.
        {"{0}-{1}", {"{1}", "x"}, "{1}-x"},
        {"{2} {x} {} {", {"a"}, "{2} {x} {} {"},
    };
    for (const PlaceholderCase& c : cases) {
        EXPECT_EQ(FillPlaceholders(c.format, c.values), c.expected) << c.format;
    }
}

class BuyDialogOffer : public MenuCardsFixture {
protected:
    // Cards are found by the name of their object, so renaming those in the menu breaks the
    // lookup.
    HeroCardController& Card(const char* name) {
        return Get<HeroCardController>(std::string("HeroCard") + name);
    }

    // The centred SHADOW card's dialog, with too few coins to pay for it.
    void OfferShadowFor(int coins) {
        UserData::Get().SaveCoins(coins);
        ShowHero(HeroId::SHADOW);
        TapOn(Card("SHADOW"));
        // A failed assertion only leaves this helper, not the test that called it. OpenMenu has to
        // run before, as the card must exist to be tapped.
        ASSERT_TRUE(Shown("BuyDialog"));
    }
    void TapBuy() { TapOn(*BuyDialog().buyButton.get()); }
    std::string Message() { return BuyDialog().messageText.get()->text(); }
    engine::Text& Price() { return *BuyDialog().priceText.get(); }
    const engine::Sprite& CoinSymbol() { return *BuyDialog().coinImage.get()->sprite(); }
};

TEST_F(BuyDialogOffer, TooFewCoinsTurnsTheOfferIntoTheWayToTheShop) {
    OpenMenu();
    ASSERT_EQ(HeroSpecification::GetUnlockPrice(HeroId::SHADOW), 250000);
    OfferShadowFor(100000);
    EXPECT_EQ(BuyDialog().titleText.get()->text(), "UNLOCK SHADOW?");
    EXPECT_EQ(Price().text(), "250,000");

    // 250,000 minus the 100,000 in hand leaves the 150,000 named in the message. The tap must
    // neither spend coins nor unlock the hero.
    TapBuy();
    EXPECT_EQ(Message(), "Unlock cost: 250,000 coins\nYou need 150,000 more coins");
    EXPECT_EQ(Price().text(), "GET COINS");
    EXPECT_EQ(Price().fontSize(), BuyDialog().moreCoinsPriceTextSize);
    EXPECT_EQ(CoinSymbol(), BuyDialog().moreCoinsSprite);
    EXPECT_EQ(UserData::Get().coins, 100000);
    EXPECT_FALSE(UserData::Get().heroData.at(HeroId::SHADOW).unlocked);
    EXPECT_TRUE(Shown("BuyDialog"));

    TapBuy();
    EXPECT_FALSE(Shown("BuyDialog"));
    // The scene changes only after the closing transition, so the test waits it out with a small
    // margin.
    StepSeconds(SceneTransition::CLOSING_SECONDS + 0.1f);
    EXPECT_EQ(SceneName(), kShopScene);
}

TEST_F(BuyDialogOffer, OpeningAgainAfterTheShopOfferShowsThePriceAsDesigned) {
    OpenMenu();
    OfferShadowFor(100000);
    // Has to be read before the first buy tap, which changes the size. The next line makes sure
    // the two sizes differ, or the later check would prove nothing.
    const float designed = Price().fontSize();
    ASSERT_NE(designed, BuyDialog().moreCoinsPriceTextSize);
    TapBuy();
    TapOn(*BuyDialog().closeButton.get());
    ASSERT_FALSE(Shown("BuyDialog"));

    TapOn(Card("SHADOW"));
    ASSERT_TRUE(Shown("BuyDialog"));
    EXPECT_EQ(Price().text(), "250,000");
    EXPECT_EQ(Price().fontSize(), designed);
    EXPECT_EQ(CoinSymbol(), BuyDialog().coinSprite);
    EXPECT_EQ(Message(),
              "Using the throwing stars of this ninja, you will hit monsters over long distances.");

    // The buy button tries the purchase again rather than leaving for the shop.
    TapBuy();
    EXPECT_TRUE(Shown("BuyDialog"));
    EXPECT_EQ(SceneName(), kMenuSceneName);
    EXPECT_EQ(Price().text(), "GET COINS");
}

TEST_F(BuyDialogOffer, AnUpgradeShortOfCoinsNamesTheUpgradeCost) {
    OpenMenu();
    // Against a cost of 2,000 this leaves 1,500 missing, and the health level must stay at 1.
    UserData::Get().SaveCoins(500);
    ShowHero(HeroId::ORMUND);
    TapOn(Get<engine::Button>("UpgradeCardMAX_HEALTH"));
    ASSERT_TRUE(Shown("BuyDialog"));
    EXPECT_EQ(BuyDialog().titleText.get()->text(), "UPGRADE HEALTH?");
    TapBuy();
    EXPECT_EQ(Message(), "Upgrade cost: 2,000 coins\nYou need 1,500 more coins");
    EXPECT_EQ(UserData::Get().heroData.at(HeroId::ORMUND).maxHealthLevel, 1);
}

} // namespace
} // namespace quorvale
