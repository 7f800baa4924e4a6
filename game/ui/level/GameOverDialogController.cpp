/*
 * Composes the result texts and guards the way out of the finished level. OnGameOver reads the
 * level that Awake looked up, so Awake has to come first; it then adds the fade and starts the
 * delay. The routine raises a flag when the delay is over, and the next press uses it up and
 * returns to the menu.
 */
#include "game/ui/level/GameOverDialogController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelManager.h"
#include "game/ui/common/AudioSourceExtension.h"
#include "game/ui/common/Loc.h"
#include "game/ui/level/LevelExit.h"

namespace quorvale {

// Both texts are appended piece by piece: GCC 12 at -O3 misreads a literal joined to a temporary
// string as an overlapping copy and refuses the release build.
std::string GameOverDialogController::ScoreText(int score, bool highscore) {
    std::string text = Loc::Get("level_text_score");
    text.append(": ").append(Loc::FormatNumber(score, 0));
    if (highscore) {
        text.append(" ").append(Loc::Get("level_text_highscore")).append("!!");
    }
    return text;
}

std::string GameOverDialogController::CoinsText(int coins) {
    std::string text("+");
    text.append(Loc::FormatNumber(coins, 0)).append(" ").append(Loc::Get("level_text_coins"));
    return text;
}

void GameOverDialogController::Awake() {
    levelManager = LevelManager::Get();
}

void GameOverDialogController::OnGameOver() {
    if (const LevelManager* level = levelManager.get()) {
        if (engine::Text* score = scoreText.get()) {
            score->SetText(ScoreText(level->score, level->highscore));
        }
        if (engine::Text* coins = coinsText.get()) {
            coins->SetText(CoinsText(level->CollectedCoins()));
        }
    }
    auto& fade = gameObject().AddComponent<engine::Animator>(crossfadeAnimator);
    // An animator on scaled time would stand still with the game clock and never finish the fade.
    fade.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    StartRoutine(MakeTapToContinuePossibleAfterDelay());
}

engine::Routine GameOverDialogController::MakeTapToContinuePossibleAfterDelay() {
    co_await engine::WaitReal(TAP_DELAY_SECONDS);
    // Until this point presses are dropped, so a finger still busy with the controls does not
    // dismiss the dialog as it appears.
    tapToContinuePossible = true;
}

void GameOverDialogController::OnPointerDown(const engine::PointerEvent&) {
    if (!tapToContinuePossible) {
        return;
    }
    // Lowered before leaving, so further presses during the transition neither repeat the click
    // sound nor request the menu again.
    tapToContinuePossible = false;
    // Missing assets or a missing source cost only the sound; the exit below still happens.
    if (const LevelAssets* assets = LevelAssets::Get()) {
        if (engine::AudioSource* click = assets->clickAudioSource.get()) {
            AudioSourceExtension::PlaySound(*click);
        }
    }
    LevelExit::ReturnToMenu();
}

} // namespace quorvale
