/*
 * Plays the level's display and dialogs in a headless application, from hearts and warnings to
 * pausing, game over and the return to the menu. Open loads the scene and keeps the level and hero
 * at hand; tests then set health or score directly or inject touches and keys, run frames and read
 * the widgets. Time is counted in frames of 0.05 seconds, so the delays under test become small
 * frame counts. HeroDeath adds the counting of swings, for what may still happen between the
 * hero's death and the dialog.
 */
#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/app/Backends.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "game/core/Features.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/LevelManager.h"
#include "game/persistence/UserData.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LevelControlsLayout.h"
#include "game/scenes/LevelScene.h"
#include "game/ui/level/GameOverDialogController.h"
#include "game/ui/level/LowHealthImage.h"
#include "game/ui/level/PlayerHealthDisplay.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorvale {
namespace {

using engine::InputEvent;

// One health value and the sprite index expected for each of three hearts, the first heart first.
struct HeartCase {
    float health;
    std::vector<int> sprites;
};

// Each heart takes the part of the health above its own index, and the expected sprites match its
// quarters rounded down. At 2.3 the first two are full, index 4, and the third has 0.3, a single
// quarter. Rounding down matters at the edges: 0.995 is still 3 and 0.009 is 0.
TEST(HeartSprites, FillEachHeartByTheHealthItStandsFor) {
    const HeartCase cases[] = {{2.3f, {4, 4, 1}},   {2.5f, {4, 4, 2}},   {2.8f, {4, 4, 3}},
                               {0.995f, {3, 0, 0}}, {0.009f, {0, 0, 0}}, {3.0f, {4, 4, 4}}};
    for (const HeartCase& c : cases) {
        std::vector<int> sprites;
        for (int i = 0; i < 3; ++i) {
            sprites.push_back(PlayerHealthDisplay::GetSpriteForHeart(i, c.health));
        }
        EXPECT_EQ(sprites, c.sprites) << "health " << c.health << " of 3";
    }
}

// Larger numbers get a comma between thousands, and the highscore mark depends on the flag passed
// in, not on the score.
TEST(GameOverTexts, ShowScoreHighscoreAndCoins) {
    EXPECT_EQ(GameOverDialogController::ScoreText(0, false), "SCORE: 0");
    EXPECT_EQ(GameOverDialogController::CoinsText(0), "+0 COINS");
    EXPECT_EQ(GameOverDialogController::ScoreText(12345, true), "SCORE: 12,345 HIGHSCORE!!");
    EXPECT_EQ(GameOverDialogController::CoinsText(1500), "+1,500 COINS");
}

// The shipped level scene in a headless app, played with fingers by id as a phone would.
class LevelHud : public ::testing::Test {
protected:
    // Twenty frames a second: a delay of 0.2 seconds takes four frames, and a second takes twenty.
    static constexpr float kFrame = 1.0f / 20.0f;

    LevelHud() {
        Features::SetActive(Features::RELEASE);
        engine::LaunchOptions::Current().dataDirectory = dataDirectory_.path().string();
        UserData::Get().Load();
    }
    // Features and launch options outlive the test, so both are put back for whatever runs next in
    // the same process.
    ~LevelHud() override {
        engine::LaunchOptions::Current().dataDirectory.reset();
        Features::SetActive(Features::RELEASE);
    }

    // Called by each test and not by the constructor, so that a test can first change the preset
    // or the saved data the level opens with. The pointers it sets belong to the loaded scene.
    void Open() {
        RegisterGameScenes(app.scenes());
        ASSERT_TRUE(app.scenes().LoadImmediate(kLevelSceneName));
        app.Step(2, kFrame);
        level = LevelManager::Get();
        ASSERT_NE(level, nullptr);
        hero = level->player.get();
        ASSERT_NE(hero, nullptr);
    }

    engine::GameObject* Find(const char* name) { return engine::SceneManager::Find(name); }

    void Tap(const char* name) {
        engine::GameObject* target = Find(name);
        ASSERT_NE(target, nullptr) << name;
        TapAt(target->GetComponent<engine::RectTransform>()->screenRect().center());
    }
    // Each tap uses a new finger id, shared by its down and up events. It takes two frames, 0.1
    // seconds, which matters to the tests that count delays.
    void TapAt(engine::Vec2 screen) {
        engine::Input::Inject(InputEvent::Touch(InputEvent::Type::TouchDown, ++finger_, screen));
        app.Step(1, kFrame);
        engine::Input::Inject(InputEvent::Touch(InputEvent::Type::TouchUp, finger_, screen));
        app.Step(1, kFrame);
    }
    // A complete press of three frames, so the key is up again when it returns and the effect of
    // the release has had a frame to show.
    void Press(engine::Key key) {
        engine::Input::Inject(InputEvent::KeyDownEvent(key));
        app.Step(1, kFrame);
        engine::Input::Inject(InputEvent::KeyUpEvent(key));
        app.Step(2, kFrame);
    }
    // A pause needs both the level's flag and a stopped clock; either alone would be half a pause.
    bool Paused() const { return level->gamePaused && engine::Time::timeScale() == 0.0f; }
    bool PauseDialogShown() { return Find("PauseDialog") != nullptr; }

    // Ends the round and steps to the first frame that shows the dialog, a second of game time on.
    GameOverDialogController& EndRound() {
        level->OnGameOver();
        return WaitForGameOverDialog();
    }
    // Gives up after 40 frames, two seconds, twice the expected wait. It stops at the first frame
    // in which the dialog can be found, so callers can time the dialog's own delay from there.
    GameOverDialogController& WaitForGameOverDialog() {
        engine::GameObject* dialog = nullptr;
        for (int frame = 0; frame < 40 && dialog == nullptr; ++frame) {
            app.Step(1, kFrame);
            dialog = Find("GameOverDialog");
        }
        EXPECT_NE(dialog, nullptr);
        return *dialog->GetComponent<GameOverDialogController>();
    }
    std::string TextOf(const char* name) { return Find(name)->GetComponent<engine::Text>()->text(); }

    // A private copy of the release preset for a test to alter and activate before Open.
    Features preset_ = Features::RELEASE;
    testing::TemporaryDirectory dataDirectory_;
    // Declared after the temporary folder, so it is destroyed first and the folder outlives the
    // application.
    engine::Application app{std::make_unique<engine::NullPlatform>(engine::Vec2{2340, 1080}),
                            std::make_unique<engine::NullRenderer>()};
    LevelManager* level = nullptr;
    PlayerCreature* hero = nullptr;

private:
    // Counts up from 1 with each tap. Tests that inject their own touches use 99 or ids from 500
    // on, out of its way.
    int64_t finger_ = 0;
};

TEST_F(LevelHud, HeartsFollowTheHeroesHealth) {
    Open();
    auto* display = Find("PlayerHealthDisplay")->GetComponent<PlayerHealthDisplay>();
    // A part of a heart still needs a picture, so the maximum health is rounded up to get the
    // number of images.
    ASSERT_EQ(display->heartImages.size(), static_cast<size_t>(std::ceil(hero->props.maxHealth)));
    // At 1.5 the first heart is full, sprite 4, and the second is half full, sprite 2.
    hero->state.health = 1.5f;
    app.Step(1, kFrame);
    EXPECT_EQ(display->heartImages[0]->sprite(), display->heartTextures[4]);
    EXPECT_EQ(display->heartImages[1]->sprite(), display->heartTextures[2]);
}

TEST_F(LevelHud, TheLevelsTextsRiseOverItAndVanish) {
    Open();
    level->ShowOverlayText("WAVE 2");
    level->DisplayCriticalHitText(hero->transform().position());
    app.Step(1, kFrame);
    engine::GameObject* wave = Find("OverlayText");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->GetComponent<engine::Text>()->text(), "WAVE 2");
    EXPECT_NE(Find("CriticalHitText"), nullptr);
    // The round's own first wave raises a text of its own meanwhile; this one is followed by itself.
    const engine::Weak<engine::GameObject> shown = wave;
    // Both texts are followed over time: after about 1.5 seconds the critical hit text is gone and
    // the wave text remains, and about half a second later that is gone too. The extra frame keeps
    // the check clear of the exact end.
    app.Step(static_cast<int>(1.5f / kFrame) + 1, kFrame);
    EXPECT_EQ(Find("CriticalHitText"), nullptr);
    EXPECT_TRUE(shown);
    app.Step(static_cast<int>(0.5f / kFrame) + 1, kFrame);
    EXPECT_FALSE(shown);
}

// The warning object stays in the scene, so its visibility is read from its alpha. The pulse must
// stop together with it once health is above one heart again.
TEST_F(LevelHud, LowHealthWarningShowsAndPulsesBelowOneHeart) {
    Open();
    engine::GameObject* warning = Find("LowHealthImage");
    auto* group = warning->GetComponent<engine::UiGroup>();
    auto* pulse = warning->GetComponent<engine::Animator>();
    EXPECT_EQ(group->alpha(), 0.0f);
    hero->state.health = 0.75f;
    app.Step(1, kFrame);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(pulse->enabled());
    hero->state.health = 1.75f;
    app.Step(1, kFrame);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(pulse->enabled());
}

TEST_F(LevelHud, PauseTwicePausesOnceAndContinueBringsTheRoundBack) {
    Open();
    EXPECT_FALSE(PauseDialogShown());
    Tap("PauseButton");
    ASSERT_TRUE(Paused());
    EXPECT_TRUE(PauseDialogShown());
    Tap("PauseButton");
    EXPECT_TRUE(Paused()) << "the dialog covers the pause button; a second tap changes nothing";
    // Continuing has to restore the time scale as well as the flag, or the level would stand still
    // without a dialog.
    Tap("ContinueButton");
    EXPECT_FALSE(level->gamePaused);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(PauseDialogShown());
}

// The keys are mixed on purpose: Escape pauses and P continues, then the pad's start button pauses
// and Escape continues. Any of them must work on a pause that another one began.
TEST_F(LevelHud, KeysAndThePadStartPauseAndContinueThroughTheButtons) {
    Open();
    Press(engine::Key::Escape);
    ASSERT_TRUE(Paused());
    Press(engine::Key::P);
    EXPECT_FALSE(level->gamePaused);
    Press(engine::Key::GamepadStart);
    EXPECT_TRUE(Paused());
    Press(engine::Key::Escape);
    EXPECT_FALSE(level->gamePaused) << "Escape leaves the pause dialog too";
}

TEST_F(LevelHud, WithoutUiInThePresetTheInterfaceIsInvisibleButWorks) {
    // The preset is activated before Open, so the level is built with the interface already
    // switched off.
    preset_.showUI = false;
    Features::SetActive(preset_);
    Open();
    EXPECT_EQ(Find("LevelUi")->GetComponent<engine::UiGroup>()->alpha(), 0.0f);
    // An alpha of zero hides the interface but must not stop its buttons from taking touches.
    Tap("PauseButton");
    EXPECT_TRUE(Paused());
}

TEST_F(LevelHud, QuitLeavesOnlyWhilePaused) {
    Open();
    engine::GameObject* quit = Find("QuitButton");
    EXPECT_EQ(quit, nullptr) << "no quit button while the round runs";
    Tap("PauseButton");
    // The tap's two frames cover 0.1 seconds, too short for the curtain, so the level is still
    // active. Five more frames finish it, and the menu must not inherit the stopped clock.
    Tap("QuitButton");
    // The curtain closes in real time while the round stands still, then the menu opens at speed.
    EXPECT_EQ(app.scenes().active().name(), kLevelSceneName);
    app.Step(5, kFrame);
    EXPECT_EQ(app.scenes().active().name(), "Menu");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(LevelHud, GameOverDialogShowsARoundWithoutScore) {
    Open();
    GameOverDialogController& dialog = EndRound();
    EXPECT_EQ(dialog.scoreText->text(), "SCORE: 0");
    EXPECT_EQ(dialog.coinsText->text(), "+0 COINS");
    // The round's own controls get 0.4 seconds to fade out behind the dialog.
    app.Step(8, kFrame);
    for (const char* hidden : {"PauseButton", "PlayerHealthDisplay", kLevelControlsCanvasName}) {
        EXPECT_EQ(Find(hidden)->GetComponent<engine::UiGroup>()->alpha(), 0.0f) << hidden << " at game over";
    }
}

TEST_F(LevelHud, GameOverDialogNamesANewHighscore) {
    // A finished round is filed before the level opens, so the score of 600 is judged against an
    // existing record for the selected map.
    UserData::Get().FinishRound(UserData::Get().selectedMap, 0, 500);
    Open();
    level->score = 600;
    GameOverDialogController& dialog = EndRound();
    EXPECT_EQ(dialog.scoreText->text(), "SCORE: 600 HIGHSCORE!!");
}

TEST_F(LevelHud, TapLeavesOnlyAfterTheDelayInRealTimeWhileTimeStandsStill) {
    Open();
    GameOverDialogController& dialog = EndRound();
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    auto* fade = dialog.gameObject().GetComponent<engine::UiGroup>();
    EXPECT_LT(fade->alpha(), 1.0f) << "the dialog fades in";
    // This tap takes 0.1 seconds and so falls inside the delay. It must neither be accepted nor
    // remembered for later.
    TapAt({100, 100});
    EXPECT_FALSE(dialog.tapToContinuePossible);
    EXPECT_FALSE(app.scenes().loadPending()) << "a tap within 0.2 s does nothing";
    // Four further frames bring the dialog to about 0.3 seconds, past its delay, although game
    // time has not moved.
    app.Step(4, kFrame);
    EXPECT_TRUE(dialog.tapToContinuePossible);
    EXPECT_GE(fade->alpha(), 1.0f);
    // The dialog leaves as the finger lands, through the closing curtain.
    engine::Input::Inject(InputEvent::Touch(InputEvent::Type::TouchDown, 99, {100, 100}));
    app.Step(1, kFrame);
    EXPECT_EQ(app.scenes().active().name(), kLevelSceneName);
    app.Step(5, kFrame);
    EXPECT_EQ(app.scenes().active().name(), "Menu");
}

// Once the hero has died there is nothing to pause: the round's dialog stays alone, and a focus
// lost during the last second must not freeze the round before its dialog.
TEST_F(LevelHud, NeitherTheButtonNorAFocusLossPausesAfterTheHerosDeath) {
    Open();
    level->OnGameOver();
    // Two frames into the last second, before the dialog appears, is where a pause would do harm.
    app.Step(2, kFrame);
    Tap("PauseButton");
    EXPECT_FALSE(level->gamePaused) << "the pause button in the hero's last second";
    engine::Input::Inject(InputEvent{InputEvent::Type::FocusLost});
    app.Step(1, kFrame);
    EXPECT_FALSE(level->gamePaused);
    // This calls OnGameOver a second time for the same round, and the dialog is still expected to
    // appear.
    GameOverDialogController& dialog = EndRound();
    // Focus is regained before it is lost again, so the second loss is a real change, now with the
    // dialog open.
    engine::Input::Inject(InputEvent{InputEvent::Type::FocusGained});
    app.Step(1, kFrame);
    engine::Input::Inject(InputEvent{InputEvent::Type::FocusLost});
    app.Step(2, kFrame);
    EXPECT_FALSE(level->gamePaused);
    EXPECT_FALSE(PauseDialogShown());
    EXPECT_TRUE(dialog.gameObject().activeSelf());
}

class HeroDeath : public LevelHud {
protected:
    // The hero's swings over some frames: each one starts its attack cooldown.
    int SwingsWhile(const std::function<void(int)>& eachFrame, int frames) {
        int swings = 0;
        bool ready = hero->state.canAttack;
        for (int frame = 0; frame < frames; ++frame) {
            eachFrame(frame);
            app.Step(1, kFrame);
            // A swing is counted when the hero goes from able to attack to unable between two
            // frames, so a long cooldown counts once.
            swings += ready && !hero->state.canAttack ? 1 : 0;
            ready = hero->state.canAttack;
        }
        return swings;
    }
};

TEST_F(HeroDeath, AfterItsLastHeartTheHeroTakesNoInputAndStrikesNothing) {
    Open();
    // Even frames press the key and odd ones release it, giving a fresh press every other frame.
    const auto mash = [&](int frame) {
        engine::Input::Inject(frame % 2 == 0 ? InputEvent::KeyDownEvent(engine::Key::Return)
                                             : InputEvent::KeyUpEvent(engine::Key::Return));
    };
    ASSERT_GE(SwingsWhile(mash, 40), 1) << "the key swings while the hero lives";
    // Two seconds let the last cooldown run out, so that the zero swings below are due to death
    // and not to a weapon that is still cooling down.
    app.Step(40, kFrame);
    hero->state.health = 0.0f;
    app.Step(1, kFrame);
    ASSERT_TRUE(hero->state.dead);
    // Sixteen frames are 0.8 seconds and end before the dialog is due, so this covers the hero's
    // last second itself.
    EXPECT_EQ(SwingsWhile(mash, 16), 0);
    // The hero is given a bomb first; with none in stock, refusing to throw would prove nothing.
    hero->inventory.ChangeAmount(CreatureId::BOMB_ITEM, 1);
    hero->UseItem(CreatureId::BOMB_ITEM);
    EXPECT_EQ(hero->inventory.Count(CreatureId::BOMB_ITEM), 1) << "nor throws a bomb";
    auto& monster = *level->AddCreature({.id = CreatureId::ZOMBIE_MONSTER, .x = 20.0f, .y = 20.0f}, true);
    const float health = monster.state.health;
    // The hit is reported to the hero directly, so the monster's distance plays no part in the
    // result.
    hero->OnAttackRangeCollision(*monster.defaultCollider);
    EXPECT_EQ(monster.state.health, health) << "nor hurts with a swing it began before";
}

// The weapon key held down through the death does not leave the dialog: it waits for a press that
// begins once it accepts one.
TEST_F(HeroDeath, AWeaponKeyHeldThroughTheDeathDoesNotLeaveTheDialog) {
    Open();
    // The key goes down before the round ends and is held until well after the dialog accepts
    // input.
    engine::Input::Inject(InputEvent::KeyDownEvent(engine::Key::Return));
    app.Step(1, kFrame);
    GameOverDialogController& dialog = EndRound();
    app.Step(20, kFrame);
    EXPECT_TRUE(dialog.tapToContinuePossible);
    engine::Input::Inject(InputEvent::KeyUpEvent(engine::Key::Return));
    // Six frames are 0.3 seconds, longer than the curtain takes, so a wrongly accepted release
    // would have reached the menu by now.
    app.Step(6, kFrame);
    EXPECT_EQ(app.scenes().active().name(), kLevelSceneName) << "the key went down before the dialog";
    engine::Input::Inject(InputEvent::KeyDownEvent(engine::Key::Return));
    app.Step(6, kFrame);
    EXPECT_EQ(app.scenes().active().name(), "Menu") << "a fresh press leaves";
}

// A monster killed in the hero's last second scores nothing: the dialog shows what was saved.
TEST_F(HeroDeath, TheDialogShowsTheScoreSavedAtDeath) {
    Open();
    level->score = 100;
    auto& monster = *level->AddCreature({.id = CreatureId::ZOMBIE_MONSTER, .x = 20.0f, .y = 20.0f}, true);
    hero->state.health = 0.0f;
    // The death itself ends the round here, so the dialog is awaited below without calling
    // OnGameOver again.
    app.Step(2, kFrame);
    ASSERT_TRUE(level->gameOver);
    monster.state.health = 0.0f;
    app.Step(1, kFrame);
    // Makes sure that the kill took place, otherwise an unchanged score would say nothing.
    ASSERT_TRUE(monster.state.dead);
    GameOverDialogController& dialog = WaitForGameOverDialog();
    EXPECT_EQ(level->score, 100);
    EXPECT_EQ(dialog.scoreText->text(), "SCORE: 100 HIGHSCORE!!");
    // The score on the dialog, the level's own score and the stored record must all be the same
    // 100.
    EXPECT_EQ(UserData::Get().mapData.at(UserData::Get().selectedMap).highscore, 100);
}

// Taps mashed through the death: the dialog stands its 0.2 s and leaves at the first tap that
// begins after them, through the 0.2 s curtain.
TEST_F(HeroDeath, TapsMashedThroughTheDeathLeaveOnlyOnceTheDialogAcceptsThem) {
    Open();
    hero->state.health = 0.0f;
    int shownAt = -1;
    int menuAt = -1;
    for (int frame = 0; frame < 80 && menuAt < 0; ++frame) {
        const auto type = frame % 2 == 0 ? InputEvent::Type::TouchDown : InputEvent::Type::TouchUp;
        // Dividing the frame by two gives a down and the following up the same id: frames 0 and 1
        // use 500, frames 2 and 3 use 501. The point is the middle of the screen.
        engine::Input::Inject(InputEvent::Touch(type, 500 + frame / 2, {1170, 540}));
        app.Step(1, kFrame);
        // Keeps the first frame that shows the dialog; the difference to the first menu frame is
        // what the test measures.
        if (shownAt < 0 && Find("GameOverDialog") != nullptr) {
            shownAt = frame;
        }
        if (app.scenes().active().name() == "Menu") {
            menuAt = frame;
        }
    }
    ASSERT_GE(shownAt, 0);
    ASSERT_GE(menuAt, 0);
    // Four frames of delay and four of curtain make eight. Fewer would mean that a tap from before
    // the dialog was ready had been accepted.
    EXPECT_GE(menuAt - shownAt, 8) << "0.2 s of the dialog and 0.2 s of the curtain, at 0.05 s a frame";
}

// A keyboard or a pad leaves the dialog the way a finger does.
class GameOverKeys : public LevelHud, public ::testing::WithParamInterface<engine::Key> {};

TEST_P(GameOverKeys, TheWeaponKeyLeavesTheGameOverDialog) {
    Open();
    GameOverDialogController& dialog = EndRound();
    // Five frames, 0.25 seconds, carry the dialog past its delay, so the key press that follows is
    // one it should accept.
    app.Step(5, kFrame);
    ASSERT_TRUE(dialog.tapToContinuePossible);
    engine::Input::Inject(InputEvent::KeyDownEvent(GetParam()));
    app.Step(6, kFrame);
    EXPECT_EQ(app.scenes().active().name(), "Menu") << "through the 0.2 s transition";
}

INSTANTIATE_TEST_SUITE_P(SpaceReturnAndPadA, GameOverKeys,
                         ::testing::Values(engine::Key::Space, engine::Key::Return,
                                           engine::Key::GamepadSouth));

} // namespace
} // namespace quorvale
