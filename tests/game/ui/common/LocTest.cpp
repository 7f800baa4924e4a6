/*
 * Checks the lookup of texts by key in English and German and the number formats that go with the
 * two languages. The language comes from the launch options at each call, so a test switches it
 * with SpeakAs between two lookups and the fixture puts the old one back. A missing key comes back
 * as its own text, with a warning under the debug preset and without one under the release preset.
 * Number formats are tested directly for each culture and once more through the language in force.
 */
#include "game/ui/common/Loc.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Log.h"
#include "game/core/Features.h"
#include "game/ui/common/NumberCulture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace quorvale {
namespace {

// Speaks as a device with the given system language for the length of a test.
class LocLookup : public ::testing::Test {
protected:
    // The launch options are shared by the whole process, so a language left behind would reach
    // the tests that run later.
    void SetUp() override { previous_ = engine::LaunchOptions::Current().language; }
    void TearDown() override {
        engine::LaunchOptions::Current().language = previous_;
        // Set back for the one test that switches to the debug preset. The test of silent lookups
        // sets no preset itself and needs this one.
        Features::SetActive(Features::RELEASE);
    }
    static void SpeakAs(const char* language) { engine::LaunchOptions::Current().language = language; }

private:
    // Has no value when no language was set, and TearDown restores that state as well.
    std::optional<std::string> previous_;
};

TEST_F(LocLookup, GermanOnlyWhenTheSystemLanguageIsGerman) {
    SpeakAs("de");
    EXPECT_EQ(Loc::Get("generic_yes"), "JA");
    // A region after the language code does not change the choice.
    SpeakAs("de_AT");
    EXPECT_EQ(Loc::Get("generic_yes"), "JA");
    // A language without texts of its own gets the English ones, and so does an empty setting.
    SpeakAs("fr");
    EXPECT_EQ(Loc::Get("generic_yes"), "YES");
    SpeakAs("en");
    EXPECT_EQ(Loc::Get("generic_yes"), "YES");
    SpeakAs("");
    EXPECT_EQ(Loc::Get("generic_yes"), "YES");
}

TEST_F(LocLookup, TextsThatAreEasyToGetWrong) {
    struct Case {
        const char* key;
        const char* en;
        const char* de;
    };
    // The texts are pinned letter by letter, oddities included: the shop's coins are "MÜNZEN" in
    // German while the level's stay "COINS", and one question mark has a space before it.
    // Placeholders such as {0} come back unfilled from the lookup.
    const Case cases[] = {
        {"menu_text_welcome_message",
         "This game is still in development, so there will be a lot of updates in the near future.\n\nHave "
         "fun!",
         "Dieses Spiel ist noch in der Beta, deshalb wird es in nächster Zeit noch viele Updates geben.\n\n"
         "Überraschung: weil du eine der ersten Personen bist, die Quorvale spielen, erhältst du den "
         "exklusiven "
         "Luchs-Skin! Du kannst ihn unter \"Helden\" aktivieren.\n\nViel Spass!"},
        {"shop_text_share_message",
         "Do you already know the new survival game called Quorvale?\nDownload here: {0}",
         "Kennst du schon das neue Survival-Spiel \"Quorvale\" ?\nHier herunterladen: {0}"},
        {"shop_text_success_message", "Congratulations,\nyou have just received {0} coins!",
         "Herzlichen Glückwunsch,\ndu hast {0} Coins erhalten!"},
        {"menu_text_not_enough_coins", "Unlock cost: {0} coins\nYou need {1} more coins",
         "Kosten zum Entsperren: {0} Coins\nDu brauchst {1} Coins mehr"},
        {"menu_text_rating_dialog_2_message", "I'm glad that you like it.\n\nDo you want to rate the game?",
         "Freut mich, dass dir Quorvale gefällt.\n\nWillst du das Spiel bewerten?"},
        {"menu_text_upgrade_attack_recoil_intensity_short", "REC.", "RÜCKST."},
        {"menu_text_upgrade_attack_cooldown_short", "ATT-RATE", "ATT-RATE"},
        {"generic_close", "CLOSE", "SCHLIESSEN"},
        {"generic_soon", "COMING SOON", "BALD VERFÜGBAR"},
        {"shop_text_coins", "COINS", "MÜNZEN"},
        {"level_text_coins", "COINS", "COINS"},
        {"menu_text_upgrade_description_max_health",
         "More health helps you to survive longer and achieve a higher score",
         "Mehr Leben helfen dir dabei länger zu überleben und einen höheren Score zu erreichen."},
        {"menu_text_hero_description_shadow",
         "Using the throwing stars of this ninja, you will hit monsters over long distances.",
         "Mit den Wurfsternen dieses Ninjas, triffst du Monster auf weite Entfernung."},
        {"splash_text_loading", "LOADING..", "LADEN.."},
        {"menu_text_map_description_desert", "Map desc. (EN)", "Map desc. (DE)"},
    };
    // Switching the language for every key also shows that a text found once is not kept for the
    // other language.
    for (const Case& c : cases) {
        SpeakAs("en");
        EXPECT_EQ(Loc::Get(c.key), c.en) << c.key;
        SpeakAs("de");
        EXPECT_EQ(Loc::Get(c.key), c.de) << c.key;
    }
    // Counts the whole table, so adding or removing a key means changing this number too.
    EXPECT_EQ(Loc::WORDS().size(), 91u);
}

TEST_F(LocLookup, AMissingKeyStandsForItselfAndWarnsAtEveryLookup) {
    // The warnings expected below depend on the debug preset. Under the release preset the same
    // lookups log nothing.
    Features::SetActive(Features::DEBUG);
    engine::LogCapture capture;
    const std::string composite = "menu_text_map_description_grassland";
    SpeakAs("de");
    EXPECT_EQ(Loc::Get(composite), composite);
    SpeakAs("en");
    EXPECT_EQ(Loc::Get(composite), composite);
    // For a missing key both languages of the entry hold the key itself.
    const Loc::LocalizedString entry = Loc::GetLocalizedString(composite);
    EXPECT_EQ(entry.en, composite);
    EXPECT_EQ(entry.de, composite);
    // Two calls of Get and one of GetLocalizedString, each with its own warning: repeats are not
    // suppressed.
    ASSERT_EQ(capture.entries().size(), 3u);
    for (const auto& logged : capture.entries()) {
        EXPECT_EQ(logged.level, engine::LogLevel::Warning);
        EXPECT_EQ(logged.message, "Localization key missing: " + composite);
    }
    // A lookup must not add the key to the table. Otherwise the next one would find an entry and
    // no longer warn.
    EXPECT_EQ(Loc::WORDS().count(composite), 0u);

    // Drops the three warnings so that the check below judges only the lookup of a key that
    // exists.
    capture.Clear();
    EXPECT_EQ(Loc::Get("menu_button_start"), "START");
    EXPECT_TRUE(capture.entries().empty());
}

TEST_F(LocLookup, TheReleasePresetLooksUpMissingKeysSilently) {
    engine::LogCapture capture;
    EXPECT_EQ(Loc::Get("menu_text_hero_description_ormund"), "menu_text_hero_description_ormund");
    EXPECT_TRUE(capture.entries().empty());
}

TEST(NumberCulture, GroupsThousandsAsEachLanguageWritesThem) {
    struct Case {
        int64_t number;
        int decimals;
        const char* en;
        const char* de;
    };
    // Covers the edges of the grouping: 999 and -999 take no separator, 1000 is the first to need
    // one, and 100000 must not begin with one. Decimals are filled with zeros, as in 12,345.00.
    // The smallest values of both integer types are there because their magnitude does not fit the
    // same type, so simply negating them would overflow.
    const Case cases[] = {
        {1234567, 0, "1,234,567", "1.234.567"},
        {0, 0, "0", "0"},
        {-5000, 0, "-5,000", "-5.000"},
        {999, 0, "999", "999"},
        {1000, 0, "1,000", "1.000"},
        {-999, 0, "-999", "-999"},
        {100000, 0, "100,000", "100.000"},
        {12345, 2, "12,345.00", "12.345,00"},
        {std::numeric_limits<int32_t>::min(), 0, "-2,147,483,648", "-2.147.483.648"},
        {std::numeric_limits<int64_t>::min(), 0, "-9,223,372,036,854,775,808", "-9.223.372.036.854.775.808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberCulture::English().Format(c.number, c.decimals), c.en);
        EXPECT_EQ(NumberCulture::German().Format(c.number, c.decimals), c.de);
    }
}

TEST_F(LocLookup, NumbersFollowTheLanguageInForceAtEachCall) {
    struct Case {
        const char* language;
        const char* number;
    };
    // French gets the English grouping, just as it gets the English texts.
    const Case cases[] = {
        {"de", "1.234.567"}, {"en", "1,234,567"}, {"de_AT", "1.234.567"}, {"fr", "1,234,567"}};
    for (const Case& c : cases) {
        SpeakAs(c.language);
        EXPECT_EQ(Loc::FormatNumber(1234567, 0), c.number) << c.language;
    }
}

} // namespace
} // namespace quorvale
