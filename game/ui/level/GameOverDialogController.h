#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace quorvale {

class LevelManager;

// Fills the game-over dialog with the round's score and coins, fades it in while time stands
// still, and after a short real-time delay leaves the level at the next finger that lands on it.
// The dialog covers the whole screen above the controls, so a key bound to any of them lands here
// too.
class GameOverDialogController : public engine::Component, public engine::PointerHandler {
public:
    static constexpr float TAP_DELAY_SECONDS = 0.2f;

    engine::Weak<engine::Text> scoreText;
    engine::Weak<engine::Text> coinsText;
    std::shared_ptr<const engine::AnimatorController> crossfadeAnimator;
    engine::Weak<LevelManager> levelManager;
    bool tapToContinuePossible = false;

    // "SCORE: 12,345 HIGHSCORE!!" and "+1,500 COINS" in English.
    static std::string ScoreText(int score, bool highscore);
    static std::string CoinsText(int coins);

    void Awake() override;
    void OnGameOver();
    void OnPointerDown(const engine::PointerEvent& event) override;

private:
    engine::Routine MakeTapToContinuePossibleAfterDelay();
};

} // namespace quorvale
