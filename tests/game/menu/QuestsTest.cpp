/*
 * Checks which goals the quests dialog lists for a given state of the player's data: a hero or map
 * to unlock, an upgrade to buy and a score to reach. The tests write progress to UserData, open
 * the menu, tap the quests button and read the rows back as "title | progress" text. The dialog
 * must be open before its rows are read. The score milestones are also checked directly, without a
 * scene.
 */
#include "game/menu/Quests.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SnapCarousel.h"
#include "game/heroes/HeroSpecification.h"
#include "game/menu/MenuSceneFixture.h"
#include "game/scenes/MenuScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvale {
namespace {

class QuestsTest : public MenuSceneFixture {
protected:
    // Title and progress of every row the open quests dialog lists.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (engine::Transform* row : Find("QuestsList")->transform().children()) {
            rows.push_back(Below(row->gameObject(), "Title")->GetComponent<engine::Text>()->text() + " | " +
                           Below(row->gameObject(), "Progress")->GetComponent<engine::Text>()->text());
        }
        return rows;
    }
    void OpenQuests() {
        Tap("QuestsButton");
        ASSERT_TRUE(Shown("QuestsDialog"));
    }
};

TEST_F(QuestsTest, ANewPlayerIsShownTheNextHeroTheCheapestUpgradeAndAFirstScore) {
    OpenReturningPlayer();
    OpenQuests();
    // The new player holds 3,000 coins. The hero's row shows them all, while the upgrade's row
    // stops at its price of 2,000.
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{"UNLOCK SKYE | 3,000 / 100,000", "HEALTH TO LV. 2 | 2,000 / 2,000",
                                        "SCORE 500 ON GRASSLAND | 0 / 500"}));
    EXPECT_FALSE(Shown("QuestsDone"));
}

TEST_F(QuestsTest, TheListMovesOnWithTheProgressEachTimeItOpens) {
    OpenReturningPlayer();
    OpenQuests();
    Tap("CloseButton");
    // Each of these moves one row on: health at level 2 gives way to strength, 700 points pass the
    // milestone of 500, and with Skye unlocked Tom is next.
    UserData::Get().SaveUpgradeLevel(HeroId::ORMUND, UpgradeId::MAX_HEALTH, 2);
    UserData::Get().UpdateMapScore(MapId::GRASSLAND, 700);
    UserData::Get().SaveHeroUnlocked(HeroId::SKYE, true);
    OpenQuests();
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{"UNLOCK TOM | 3,000 / 200,000", "STRENGTH TO LV. 2 | 2,000 / 2,000",
                                        "SCORE 1,000 ON GRASSLAND | 700 / 1,000"}));
}

TEST_F(QuestsTest, TheUpgradeGoalIsTheStoredHerosFromTheMapSectionOn) {
    UserData& data = UserData::Get();
    data.SaveHeroUnlocked(HeroId::TOM, true);
    data.SaveSelectedHero(HeroId::TOM);
    data.SaveUpgradeLevel(HeroId::TOM, UpgradeId::MAX_HEALTH, 2);
    // OpenReturningPlayer would load the standard menu scene, so the flag it sets is written by
    // hand here.
    data.SaveFirstStart(false);
    // The cards of the hero carousel, which the menu stands on by their index.
    app.scenes().Register("MenuWithHeroes", [](engine::Scene& scene) {
        // The menu has to be built first, because the cards are hung below the carousel that its
        // MenuManager holds.
        BuildMenuScene(scene);
        for (int i = 0; i < 5; ++i) {
            engine::GameObject& card = scene.CreateGameObject(
                "Card", &MenuManager::Get()->heroSectionCarousel->content()->transform());
            card.AddComponent<engine::RectTransform>();
        }
    });
    Open("MenuWithHeroes");
    ASSERT_EQ(Menu().currentSection, MenuSection::MAP);
    OpenQuests();
    ASSERT_EQ(Rows().size(), 3u);
    // Tom's health is already at 2, so strength comes next. A goal taken from Ormund, still at
    // level 1, would read HEALTH TO LV. 2.
    EXPECT_EQ(Rows()[1], "STRENGTH TO LV. 2 | 2,000 / 2,000");
}

TEST_F(QuestsTest, TheTestMapIsAGoalOnlyOutsideARelease) {
    Features::SetActive(Features::DEBUG);
    // The fixture's constructor loaded the data under RELEASE, so it is loaded again under DEBUG.
    UserData::Get().Load();
    OpenReturningPlayer();
    OpenQuests();
    ASSERT_GE(Rows().size(), 2u);
    EXPECT_EQ(Rows()[1].substr(0, 12), "UNLOCK TEST ");
}

TEST_F(QuestsTest, WithEverythingDoneTheDialogSaysSo) {
    UserData& data = UserData::Get();
    for (HeroId hero : {HeroId::SKYE, HeroId::TOM, HeroId::SHADOW, HeroId::LEON}) {
        data.SaveHeroUnlocked(hero, true);
    }
    for (UpgradeId upgrade : {UpgradeId::MAX_HEALTH, UpgradeId::ATTACK_DAMAGE, UpgradeId::ATTACK_COOLDOWN,
                              UpgradeId::ATTACK_RECOIL_INTENSITY}) {
        data.SaveUpgradeLevel(HeroId::ORMUND, upgrade, HeroSpecification::GetMaxUpgradeLevel(upgrade));
    }
    // This equals the last milestone, so no score goal remains.
    data.UpdateMapScore(MapId::GRASSLAND, 100000);
    OpenReturningPlayer();
    OpenQuests();
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Shown("QuestsDone"));
}

TEST(ScoreMilestones, TheNextIsTheFirstAboveTheHighscore) {
    EXPECT_EQ(Quests::NextScoreMilestone(0), 500);
    EXPECT_EQ(Quests::NextScoreMilestone(500), 1000);
    EXPECT_EQ(Quests::NextScoreMilestone(99999), 100000);
    // At the last milestone the result is no longer above the score, which is how a caller can
    // tell that none is left.
    EXPECT_EQ(Quests::NextScoreMilestone(100000), 100000) << "none left";
}

} // namespace
} // namespace quorvale
