#pragma once

#include "engine/core/Math.h"

#include <cstddef>
#include <optional>
#include <string>

namespace quorvale::bot {

class BotRandom;
class Fingers;
class ScreenView;

// What the bot read of a finished round: on the game-over dialog, or on the heads-up display of a
// round it quit.
struct RoundResult {
    long long waves = 0;
    long long score = 0;
    long long coins = 0;
    size_t objects = 0;
    long long memoryKilobytes = 0;
};

// The bot in a round: it keeps its thumb on the floating stick and steers away from monsters
// towards coins and items, turns to strike at a monster in reach, throws bombs into crowds, lays
// mines and stones behind it, starts the supermode once charged, and leaves the game-over dialog.
// A stand-off where nothing scores for minutes it ends through the pause dialog's QUIT.
class RoundPlayer {
public:
    // Score comes every few seconds in play; a minute without any is a stand-off, and after two the
    // bot quits the round.
    static constexpr double STALE_SECONDS = 60.0;
    static constexpr double GIVE_UP_SECONDS = 2.0 * STALE_SECONDS;

    RoundPlayer(Fingers& fingers, BotRandom& random) : fingers_(fingers), random_(random) {}

    void Begin(double now);
    // Plays one frame; returns the round's result as the bot leaves the round (its tap on the
    // game-over dialog, or QUIT).
    std::optional<RoundResult> Frame(ScreenView& screen, double now);
    // Once a round, a line on waves that came and went without a monster: a level whose monsters
    // never come scores its wave bonuses for ever.
    std::optional<std::string> TakeNotice();

private:
    struct Sight;
    void Steer(ScreenView& screen, const Sight& sight, double now);
    void Act(ScreenView& screen, const Sight& sight, double now);
    bool TapIfReady(ScreenView& screen, const char* name);
    void ReadWave(ScreenView& screen);
    void ReadWaveNumber(ScreenView& screen);
    void ReadScore(ScreenView& screen, double now);
    // No score for a minute: the bot hunts; for two: it quits the round.
    bool Stale(double now) const;
    bool GaveUp(double now) const;
    // The round as the heads-up display shows it, for a round the bot quits.
    RoundResult Result(ScreenView& screen);
    std::optional<RoundResult> LeaveGameOver(ScreenView& screen, double now);

    Fingers& fingers_;
    BotRandom& random_;
    RoundResult result_;
    std::optional<double> gameOverSince_;
    bool leftGameOver_ = false;
    double nextActAt_ = 0.0;
    double wanderUntil_ = 0.0;
    double aimUntil_ = 0.0;
    double retreatUntil_ = 0.0;
    std::optional<double> strikeAt_;
    std::optional<double> pauseAt_;
    std::optional<double> pausedSince_;
    double scoreChangedAt_ = 0.0;
    std::optional<long long> coinsAtStart_;
    double lastMovedAt_ = 0.0;
    engine::Vec2 wander_;
    engine::Vec2 aim_;
    engine::Vec2 lastMovedFrom_;
    float circleSide_ = 1.0f;
    bool throws_ = false;
    std::optional<engine::Vec2> home_;
    long long waveMonstersSeenIn_ = 0;
    long long emptyWavesSince_ = 0;
    bool toldOfEmptyWaves_ = false;
    std::optional<std::string> notice_;
};

} // namespace quorvale::bot
