#include "LevelSceneFixture.h"

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/survival/SurvivalModeManager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorvale {
namespace {

using engine::InputEvent;
using engine::Vec2;

// A whole round on a phone held sideways: the left thumb circles on the stick while the right one
// strikes, until the monsters have their way; then a tap on the game-over dialog leaves.
class RoundWithTouches : public LevelSceneFixture {
protected:
    static constexpr int64_t kStickFinger = 1;
    static constexpr int64_t kWeaponFinger = 2;
    static constexpr int64_t kLeavingFinger = 3;
    static constexpr Vec2 kStickSpot{500.0f, 400.0f};

    RoundWithTouches() : LevelSceneFixture({2340, 1080}) {}

    void Finger(InputEvent::Type type, int64_t id, Vec2 at) {
        engine::Input::Inject(InputEvent::Touch(type, id, at));
    }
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
    constexpr int kMostFrames = 60 * 180;
    int frame = 0;
    for (; frame < kMostFrames && Find("GameOverDialog") == nullptr; ++frame) {
        const float angle = static_cast<float>(frame) * 0.01f;
        Finger(InputEvent::Type::TouchMove, kStickFinger,
               kStickSpot + Vec2{std::cos(angle), std::sin(angle)} * 80.0f);
        if (frame % 20 == 0) {
            Finger(InputEvent::Type::TouchDown, kWeaponFinger, weapon);
        } else if (frame % 20 == 2) {
            Finger(InputEvent::Type::TouchUp, kWeaponFinger, weapon);
        }
        const float cooldownBefore = Hero().state.attackCooldownProgress;
        Step();
        attacks += cooldownBefore == 0.0f && Hero().state.attackCooldownProgress > 0.0f ? 1 : 0;
        if (firstWave == 0 && level->survivalModeManager && level->survivalModeManager->currentWave > 0) {
            firstWave = frame;
        }
    }
    ASSERT_NE(Find("GameOverDialog"), nullptr) << "the hero outlived " << frame << " frames";
    EXPECT_GT(firstWave, 0);
    EXPECT_GT(attacks, 3) << "the weapon button struck";
    EXPECT_TRUE(level->gameOver);

    Finger(InputEvent::Type::TouchUp, kStickFinger, kStickSpot);
    Step(15);
    ASSERT_FALSE(app_.scenes().loadPending());
    Finger(InputEvent::Type::TouchDown, kLeavingFinger, {1800.0f, 900.0f});
    Step();
    EXPECT_TRUE(app_.scenes().loadPending());
}

} // namespace
} // namespace quorvale
