#include "game/bot/RoundPlayer.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/bot/BotRandom.h"
#include "game/bot/Fingers.h"
#include "game/bot/RoundSummary.h"
#include "game/bot/ScreenView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace quorvale::bot {
namespace {

// Distances in world units (one cell is one unit).
constexpr float kFleeRadius = 5.0f;
constexpr float kStrikeReach = 1.5f;
constexpr float kRangedReach = 6.0f;
constexpr float kPickupRadius = 9.0f;
constexpr float kCrowdRadius = 3.5f;
constexpr int kCrowdForBomb = 4;
// A person's hands are not instant: the bot decides on its buttons a few times a second.
constexpr double kActEverySeconds = 0.25;
constexpr double kAimSeconds = 0.2;
constexpr double kRetreatSeconds = 0.35;
// The game-over dialog takes taps after 0.2 s; a person reads it a little longer.
constexpr double kReadGameOverSeconds = 1.0;
constexpr double kStuckSeconds = 0.6;
constexpr float kHomePull = 0.04f;
constexpr float kThumbReach = 0.35f;
// Now and then a round is paused, as a phone call would.
constexpr float kPauseChance = 0.25f;
constexpr double kReadPauseSeconds = 1.0;
// Waves in a row without a monster before the bot says so.
constexpr long long kEmptyWavesToTell = 3;
constexpr float kHazardRadius = 4.0f;
constexpr float kHazardWeight = 4.0f;

// Pushes away from each point within the radius, the harder the nearer.
engine::Vec2 Repulsion(engine::Vec2 from, const std::vector<engine::Vec2>& points, float radius,
                       float weight) {
    engine::Vec2 push;
    for (const engine::Vec2& point : points) {
        const engine::Vec2 away = from - point;
        const float distance = std::max(away.Magnitude(), 0.3f);
        if (distance < radius) {
            push += away.Normalized() * (weight / (distance * distance));
        }
    }
    return push;
}

struct Nearest {
    engine::Vec2 at;
    float distance = 1e9f;
};

} // namespace

struct RoundPlayer::Sight {
    engine::Vec2 hero;
    std::vector<engine::Vec2> monsters;
    std::vector<engine::Vec2> hazards;
    Nearest monster;
    Nearest pickup;
    int crowd = 0;
};

void RoundPlayer::Begin(double now) {
    result_ = {};
    gameOverSince_.reset();
    leftGameOver_ = false;
    nextActAt_ = now + 0.5;
    wanderUntil_ = 0.0;
    aimUntil_ = 0.0;
    retreatUntil_ = 0.0;
    strikeAt_.reset();
    lastMovedAt_ = now;
    home_.reset();
    pauseAt_.reset();
    pausedSince_.reset();
    throws_ = false;
    scoreChangedAt_ = now;
    coinsAtStart_.reset();
    waveMonstersSeenIn_ = 0;
    emptyWavesSince_ = 0;
    toldOfEmptyWaves_ = false;
    notice_.reset();
    if (random_.Chance(kPauseChance)) {
        pauseAt_ = now + random_.Range(5.0f, 30.0f);
    }
}

std::optional<RoundResult> RoundPlayer::Frame(ScreenView& screen, double now) {
    if (screen.sceneName() != "Level") {
        return std::nullopt;
    }
    ReadWave(screen);
    if (screen.Shown("GameOverDialog") != nullptr) {
        return LeaveGameOver(screen, now);
    }
    ReadScore(screen, now);
    // Whoever paused, the bot reads the dialog a moment and carries on, or quits a round it gave up.
    if (screen.Shown("PauseDialog") != nullptr) {
        fingers_.LiftThumb();
        if (!pausedSince_) {
            pausedSince_ = now;
        }
        if (now - *pausedSince_ >= kReadPauseSeconds && !fingers_.busy()) {
            if (GaveUp(now) && !leftGameOver_ && TapIfReady(screen, "QuitButton")) {
                leftGameOver_ = true;
                return Result(screen);
            }
            if (TapIfReady(screen, "ContinueButton")) {
                pausedSince_ = now;
            }
        }
        return std::nullopt;
    }
    pausedSince_.reset();
    const engine::GameObject* hero = screen.Shown("PLAYER");
    if (hero == nullptr || screen.Shown("JoystickRing") == nullptr) {
        return std::nullopt;
    }
    Sight sight;
    sight.hero = hero->transform().position().xy();
    if (!home_) {
        home_ = sight.hero;
        lastMovedFrom_ = sight.hero;
    }
    for (const engine::GameObject* monster : screen.ActiveWith("", "_MONSTER")) {
        const engine::Vec2 at = monster->transform().position().xy();
        const float distance = engine::Vec2::Distance(at, sight.hero);
        sight.monsters.push_back(at);
        if (distance < sight.monster.distance) {
            sight.monster = {at, distance};
        }
        if (distance < kCrowdRadius) {
            ++sight.crowd;
        }
    }
    for (const char* prefix :
         {"COIN_ITEM", "HEART_ITEM", "BOMB_ITEM", "MINE_ITEM", "DESTROYABLE_STONE_ITEM"}) {
        for (const engine::GameObject* pickup : screen.ActiveWith(prefix, "")) {
            const engine::Vec2 at = pickup->transform().position().xy();
            const float distance = engine::Vec2::Distance(at, sight.hero);
            if (distance < sight.pickup.distance) {
                sight.pickup = {at, distance};
            }
        }
    }
    // Only the hero throws stars and magic balls: seeing one, the bot knows its hero strikes from afar.
    throws_ = throws_ || !screen.ActiveWith("SHURIKEN_PROJECTILE", "").empty() ||
              !screen.ActiveWith("MAGIC_PROJECTILE", "").empty();
    for (const char* name : {"BOMB", "MINE"}) {
        for (const engine::GameObject* hazard : screen.ActiveWith(name, "")) {
            if (hazard->name() == name) {
                sight.hazards.push_back(hazard->transform().position().xy());
            }
        }
    }
    // A round where nothing scores for long is a stand-off (a monster the hero cannot reach): the
    // bot goes after the monsters, and at last gives up as a player would, through the pause.
    if (GaveUp(now) && !fingers_.busy()) {
        fingers_.LiftThumb();
        TapIfReady(screen, "PauseButton");
        return std::nullopt;
    }
    if (pauseAt_ && now >= *pauseAt_ && sight.monster.distance > kCrowdRadius && !fingers_.busy()) {
        pauseAt_.reset();
        fingers_.LiftThumb();
        if (TapIfReady(screen, "PauseButton")) {
            return std::nullopt;
        }
    }
    Act(screen, sight, now);
    Steer(screen, sight, now);
    return std::nullopt;
}

void RoundPlayer::Steer(ScreenView& screen, const Sight& sight, double now) {
    const std::optional<engine::Rect> ring = screen.RectOf("JoystickRing");
    if (!ring) {
        return;
    }
    engine::Vec2 direction;
    if (now < aimUntil_) {
        direction = aim_ * 0.3f;
    } else if (now < retreatUntil_) {
        // Strike and step back before the monster strikes back.
        direction = -aim_;
    } else {
        int threats = 0;
        for (const engine::Vec2& monster : sight.monsters) {
            threats += engine::Vec2::Distance(sight.hero, monster) < kFleeRadius ? 1 : 0;
        }
        // One monster alone is prey, not a threat: a wave only ends when the last one falls. A bomb
        // or a mine hurts the hero too, whatever it hunts.
        const bool hunting = (threats <= 1 || Stale(now)) && !sight.monsters.empty();
        const engine::Vec2 away =
            (hunting ? engine::Vec2{} : Repulsion(sight.hero, sight.monsters, kFleeRadius, 1.0f)) +
            Repulsion(sight.hero, sight.hazards, kHazardRadius, kHazardWeight);
        if (hunting && sight.hazards.empty()) {
            const float keep = throws_ ? kRangedReach * 0.6f : kStrikeReach * 0.7f;
            const engine::Vec2 toPrey = sight.monster.at - sight.hero;
            if (toPrey.Magnitude() > keep) {
                direction = toPrey.Normalized();
            }
        } else if (away.Magnitude() > 0.01f) {
            // Running in a circle round the crowd keeps the hero off the walls that straight flight
            // drives it into.
            const engine::Vec2 tangent = engine::Vec2{-away.y, away.x}.Normalized() * circleSide_;
            direction = away.Normalized() + tangent * 0.8f;
        } else if (sight.pickup.distance < kPickupRadius) {
            direction = (sight.pickup.at - sight.hero).Normalized();
        } else {
            direction = wander_ * 0.6f;
        }
        // Far from where it started the arena's walls are near; it drifts back to the middle.
        direction += (*home_ - sight.hero) * kHomePull;
        if (engine::Vec2::Distance(sight.hero, lastMovedFrom_) > 0.3f) {
            lastMovedFrom_ = sight.hero;
            lastMovedAt_ = now;
        }
        if (now - lastMovedAt_ > kStuckSeconds) {
            circleSide_ = -circleSide_;
            lastMovedAt_ = now;
            wanderUntil_ = now;
        }
        if (now >= wanderUntil_) {
            const float angle = random_.Range(0.0f, 6.2831853f);
            wander_ = {std::cos(angle), std::sin(angle)};
            wanderUntil_ = now + random_.Range(1.0f, 3.0f);
        }
        direction = direction.Magnitude() > 1.0f ? direction.Normalized() : direction;
    }
    // The stick reads the thumb's offset from where it went down. Beyond the knob's range (a little
    // more than a third of the ring) it drags the stick along, so the thumb stays inside.
    fingers_.Steer(ring->center(), direction * (ring->width * kThumbReach));
}

void RoundPlayer::Act(ScreenView& screen, const Sight& sight, double now) {
    if (fingers_.busy()) {
        return;
    }
    if (strikeAt_ && now >= *strikeAt_) {
        strikeAt_.reset();
        TapIfReady(screen, "PrimaryWeaponButton");
        retreatUntil_ = now + kRetreatSeconds;
        return;
    }
    if (now < nextActAt_) {
        return;
    }
    nextActAt_ = now + kActEverySeconds * random_.Range(0.8f, 1.4f);
    const engine::GameObject* supermode = screen.Shown("SupermodeButton");
    if (supermode != nullptr) {
        const std::vector<engine::GameObject*> masks = ScreenView::ShownBelow(*supermode, "Mask");
        const std::vector<engine::GameObject*> charged = ScreenView::ShownBelow(*supermode, "Charged");
        if (!masks.empty() && !charged.empty()) {
            const auto mask = ScreenView::RectOf(*masks.front());
            const auto full = ScreenView::RectOf(*charged.front());
            if (mask && full && full->height > 0.0f && mask->height >= full->height * 0.99f &&
                TapIfReady(screen, "SupermodeButton")) {
                return;
            }
        }
    }
    if (sight.crowd >= kCrowdForBomb && TapIfReady(screen, "BombButton")) {
        return;
    }
    if (sight.monster.distance < kCrowdRadius && random_.Chance(0.15f) &&
        TapIfReady(screen, random_.Chance(0.5f) ? "MineButton" : "StoneButton")) {
        return;
    }
    const bool inReach = sight.monster.distance < (throws_ ? kRangedReach : kStrikeReach);
    if (inReach) {
        // Turning to the monster first, as the strike goes where the hero faces.
        aim_ = (sight.monster.at - sight.hero).Normalized();
        aimUntil_ = now + kAimSeconds;
        strikeAt_ = now + kAimSeconds * 0.5;
    }
}

bool RoundPlayer::TapIfReady(ScreenView& screen, const char* name) {
    const std::optional<engine::Rect> rect = screen.RectOf(name);
    if (!rect || screen.Tappable(name) == nullptr) {
        return false;
    }
    fingers_.Tap(rect->center());
    return true;
}

void RoundPlayer::ReadScore(ScreenView& screen, double now) {
    const std::optional<long long> score = NumberIn(screen.TextOf("ScoreText"));
    if (score && *score != result_.score) {
        result_.score = *score;
        scoreChangedAt_ = now;
    }
    if (!coinsAtStart_) {
        coinsAtStart_ = NumberIn(screen.TextOf("CoinsText"));
    }
}

bool RoundPlayer::Stale(double now) const {
    return now - scoreChangedAt_ > STALE_SECONDS;
}

bool RoundPlayer::GaveUp(double now) const {
    return now - scoreChangedAt_ > GIVE_UP_SECONDS;
}

RoundResult RoundPlayer::Result(ScreenView& screen) {
    const std::optional<long long> coins = NumberIn(screen.TextOf("CoinsText"));
    result_.coins = coins && coinsAtStart_ ? *coins - *coinsAtStart_ : 0;
    result_.objects = screen.objectCount();
    result_.memoryKilobytes = ResidentKilobytes();
    return result_;
}

std::optional<std::string> RoundPlayer::TakeNotice() {
    return std::exchange(notice_, std::nullopt);
}

void RoundPlayer::ReadWave(ScreenView& screen) {
    if (!screen.ActiveWith("", "_MONSTER").empty()) {
        waveMonstersSeenIn_ = result_.waves;
        emptyWavesSince_ = 0;
    }
    const long long wave = result_.waves;
    ReadWaveNumber(screen);
    // Every wave before the one just announced ended without a monster since the last one seen.
    if (result_.waves > wave && wave > waveMonstersSeenIn_) {
        emptyWavesSince_ = emptyWavesSince_ == 0 ? wave : emptyWavesSince_;
        if (result_.waves - emptyWavesSince_ >= kEmptyWavesToTell && !toldOfEmptyWaves_) {
            toldOfEmptyWaves_ = true;
            notice_ = "waves " + std::to_string(emptyWavesSince_) + " to " +
                      std::to_string(result_.waves - 1) + " passed without a monster";
        }
    }
}

void RoundPlayer::ReadWaveNumber(ScreenView& screen) {
    // A new wave is announced over the arena as a word and its number ("WAVE 4", "WELLE 4").
    for (const engine::GameObject* overlay : screen.ActiveWith("OverlayText", "")) {
        const std::string label = ScreenView::TextOf(*overlay);
        const size_t space = label.rfind(' ');
        if (space == std::string::npos || space == 0 || space + 1 == label.size() ||
            label.find_first_not_of("0123456789", space + 1) != std::string::npos) {
            continue;
        }
        if (const std::optional<long long> wave = NumberIn(label.substr(space + 1))) {
            result_.waves = std::max(result_.waves, *wave);
        }
    }
}

std::optional<RoundResult> RoundPlayer::LeaveGameOver(ScreenView& screen, double now) {
    if (!gameOverSince_) {
        gameOverSince_ = now;
        fingers_.LiftAll();
        result_.score = NumberIn(screen.TextOf("GameOverScoreText")).value_or(0);
        result_.coins = NumberIn(screen.TextOf("GameOverCoinsText")).value_or(0);
        result_.objects = screen.objectCount();
        result_.memoryKilobytes = ResidentKilobytes();
        return std::nullopt;
    }

    // Taps again while the dialog stays, in case a tap came before the dialog took taps.
    if (now >= nextActAt_ && now - *gameOverSince_ >= kReadGameOverSeconds && !fingers_.busy()) {
        nextActAt_ = now + kReadGameOverSeconds;
        fingers_.Tap(screen.screenSize() * 0.5f);
        if (!leftGameOver_) {
            leftGameOver_ = true;
            return result_;
        }
    }
    return std::nullopt;
}

} // namespace quorvale::bot
