/*
 * Plays rounds of the level through injected touches instead of calls into the game. One test
 * steps the fixture's application until the game-over dialog appears and then taps its way to the
 * menu. The other plays a fixed number of frames while a frame observer records them, replays the
 * recording and compares hashes of the final scene state. Both rely on process-wide settings: the
 * seed and the inline path answers are set before the level loads, and the inline answers are
 * switched off at the end.
 */
#include "LevelSceneFixture.h"

#include "engine/app/Recording.h"
#include "engine/app/StateHash.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/pathfinding/PathfindingEngine.h"
#include "game/survival/SurvivalModeManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace quorvale {
namespace {

using engine::InputEvent;
using engine::Vec2;

// A whole round on a phone held sideways: the left thumb circles on the stick while the right one
// strikes, until the monsters have their way; then a tap on the game-over dialog leaves.
class RoundWithTouches : public LevelSceneFixture {
protected:
    // Different ids make these separate touches, so the stick stays held while the weapon finger
    // goes down and up.
    static constexpr int64_t kStickFinger = 1;
    static constexpr int64_t kWeaponFinger = 2;
    static constexpr int64_t kLeavingFinger = 3;
    static constexpr Vec2 kStickSpot{500.0f, 400.0f};

    // One seed and path answers at fixed steps: the same round every run, however busy the machine.
    RoundWithTouches() : LevelSceneFixture({2340, 1080}) {
        // The base class has built the application by now, but the level loads only in OpenLevel,
        // so both settings still come before it.
        engine::Random::SetProcessSeed(3);
        PathfindingEngine::SetAnswersInline(true);
    }
    ~RoundWithTouches() override { PathfindingEngine::SetAnswersInline(false); }

    void Finger(InputEvent::Type type, int64_t id, Vec2 at) {
        engine::Input::Inject(InputEvent::Touch(type, id, at));
    }
    // Reads the place from the loaded scene, so the touch follows the layout. The object and its
    // RectTransform must exist, since neither pointer is checked.
    Vec2 Centre(const char* name) {
        return Find(name)->GetComponent<engine::RectTransform>()->screenRect().center();
    }
};

TEST_F(RoundWithTouches, FromTheFirstWaveToTheGameOverDialogAndOut) {
    OpenLevel();
    LevelManager* level = LevelManager::Get();
    const Vec2 weapon = Centre("PrimaryWeaponButton");
    Finger(InputEvent::Type::TouchDown, kStickFinger, kStickSpot);
    int attacks = 0;
    int firstWave = 0;
    // Twenty seconds of fighting, then the thumbs rest and the monsters close in.
    constexpr int kFightingFrames = 60 * 20;
    // Three minutes of game time. A round that does not end by then fails at the assertion after
    // the loop instead of running on.
    constexpr int kMostFrames = 60 * 180;
    int frame = 0;
    for (; frame < kMostFrames && Find("GameOverDialog") == nullptr; ++frame) {
        if (frame < kFightingFrames) {
            // At 0.01 radians a frame, a full circle takes about 628 frames, so the 1200 fighting
            // frames give nearly two turns.
            const float angle = static_cast<float>(frame) * 0.01f;
            Finger(InputEvent::Type::TouchMove, kStickFinger,
                   kStickSpot + Vec2{std::cos(angle), std::sin(angle)} * 80.0f);
            // Down at frames 0, 20, 40 and up at 2, 22, 42: each press lasts two frames, and
            // twenty seconds hold 60 of them.
            if (frame % 20 == 0) {
                Finger(InputEvent::Type::TouchDown, kWeaponFinger, weapon);
            } else if (frame % 20 == 2) {
                Finger(InputEvent::Type::TouchUp, kWeaponFinger, weapon);
            }
        } else if (frame == kFightingFrames) {
            // The last weapon press, at frame 1180, ended at 1182, so lifting the stick finger
            // leaves no touch down.
            Finger(InputEvent::Type::TouchUp, kStickFinger, kStickSpot);
        }
        // Read before the step, so an attack counts only in the frame where the cooldown leaves
        // zero. A cooldown still running from an earlier strike is above zero on both sides and
        // adds nothing.
        const float cooldownBefore = Hero().state.attackCooldownProgress;
        Step();
        attacks += cooldownBefore == 0.0f && Hero().state.attackCooldownProgress > 0.0f ? 1 : 0;
        // Zero doubles as "not seen yet": a wave already running in frame 0 is noted in frame 1
        // instead, which keeps the later check for more than 0 valid.
        if (firstWave == 0 && level->survivalModeManager && level->survivalModeManager->currentWave > 0) {
            firstWave = frame;
        }
    }
    ASSERT_NE(Find("GameOverDialog"), nullptr) << "the hero outlived " << frame << " frames";
    EXPECT_GT(firstWave, 0);
    EXPECT_GT(attacks, 3) << "the weapon button struck";
    EXPECT_TRUE(level->gameOver);

    Step(15);
    // No scene change may be under way before the tap, or reaching the menu would not show that
    // the tap caused it.
    ASSERT_FALSE(app_.scenes().loadPending());
    Finger(InputEvent::Type::TouchDown, kLeavingFinger, {1800.0f, 900.0f});
    // The way out is the 0.2 s transition to the menu.
    Step(15);
    // The 15 frames last 0.25 s, three frames longer than the 12 that 0.2 s take.
    EXPECT_EQ(app_.scenes().active().name(), "Menu");
}

// The same fingers through a recording: what a phone gave the round is all a replay needs.
class RecordedRound {
public:
    // 3600 frames of play and 600 of leaving taps, as ScriptedFingers divides them.
    static constexpr int kFrames = 4200;
    static constexpr Vec2 kScreen{2340, 1080};

    // Plays the level for kFrames; with `record`, its fingers are the scripted ones and are kept.
    static std::string PlayAndHash(std::unique_ptr<engine::PlatformBackend> platform,
                                   engine::Recording* record) {
        // A new folder for each call, so no file saved by one run is there for the next.
        testing::TemporaryDirectory data;
        Features::SetActive(Features::RELEASE);
        engine::LaunchOptions::Current().dataDirectory = data.path().string();
        UserData::Get().Load();
        engine::Random::SetProcessSeed(kSeed);
        PathfindingEngine::SetAnswersInline(true);
        std::string hash;
        {
            // The inner block destroys the application before the path answers, the data folder
            // setting and the folder itself are taken back.
            engine::Application app(std::move(platform), std::make_unique<engine::NullRenderer>());
            RegisterGameScenes(app.scenes());
            app.scenes().LoadImmediate(kLevelSceneName);
            if (record != nullptr) {
                record->seed = kSeed;
                // The observer holds the caller's pointer, so the recording must outlive the
                // application.
                app.SetFrameObserver([record](float seconds, const std::vector<InputEvent>& events) {
                    record->frames.push_back({seconds, events});
                });
            }
            for (int frame = 0; frame < kFrames; ++frame) {
                if (record != nullptr) {
                    // Injected only while recording. In a replay the touches come from the
                    // platform, and a second set would alter the round.
                    ScriptedFingers(frame);
                }
                app.Run(1);
            }
            // Taken inside the block, while the scene still exists.
            engine::HashSceneState(app.scenes().active(), &hash);
        }
        PathfindingEngine::SetAnswersInline(false);
        engine::LaunchOptions::Current().dataDirectory.reset();
        return hash;
    }

private:
    static constexpr uint64_t kSeed = 11;

    // A thumb circling on the stick, another on the weapon button, then taps to leave.
    static void ScriptedFingers(int frame) {
        const Vec2 stick{500.0f, 400.0f};
        // A fixed point, (2340 - 250, 240) = (2090, 240), because this static function has no
        // scene to look the button up in.
        const Vec2 weapon{kScreen.x - 250.0f, 240.0f};
        auto finger = [](InputEvent::Type type, int64_t id, Vec2 at) {
            engine::Input::Inject(InputEvent::Touch(type, id, at));
        };
        if (frame == 1) {
            finger(InputEvent::Type::TouchDown, 1, stick);
        } else if (frame < 3600) {
            const float angle = static_cast<float>(frame) * 0.01f;
            finger(InputEvent::Type::TouchMove, 1, stick + Vec2{std::cos(angle), std::sin(angle)} * 80.0f);
            if (frame % 20 == 0) {
                finger(InputEvent::Type::TouchDown, 2, weapon);
            } else if (frame % 20 == 2) {
                finger(InputEvent::Type::TouchUp, 2, weapon);
            }
        } else if (frame % 100 == 0) {
            // Taps start at frames 3600, 3700 and so on to 4100, each held for three frames: six
            // chances to leave.
            finger(InputEvent::Type::TouchDown, 3, {1800.0f, 900.0f});
        } else if (frame % 100 == 3) {
            finger(InputEvent::Type::TouchUp, 3, {1800.0f, 900.0f});
        }
    }
};

TEST(RecordedRound, ARoundPlayedWithFingersReplaysToTheSameState) {
    engine::Recording recording;
    const std::string live = RecordedRound::PlayAndHash(
        std::make_unique<engine::NullPlatform>(RecordedRound::kScreen), &recording);
    ASSERT_EQ(recording.frames.size(), static_cast<size_t>(RecordedRound::kFrames));
    std::string error;
    // Goes through the serialized form, so the replay also depends on what writing and reading
    // preserve.
    const auto loaded = engine::Recording::Deserialize(recording.Serialize(), error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(RecordedRound::PlayAndHash(
                  std::make_unique<engine::ReplayPlatform>(*loaded, RecordedRound::kScreen), nullptr),
              live);
    // The same seed without touches must end differently; otherwise the equal hashes above would
    // say nothing about the replayed input.
    EXPECT_NE(
        RecordedRound::PlayAndHash(std::make_unique<engine::NullPlatform>(RecordedRound::kScreen), nullptr),
        live)
        << "the fingers must matter";
}

} // namespace
} // namespace quorvale
