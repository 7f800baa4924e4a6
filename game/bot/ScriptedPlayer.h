#pragma once

#include "game/bot/BotRandom.h"
#include "game/bot/Fingers.h"
#include "game/bot/MenuPlayer.h"
#include "game/bot/RoundPlayer.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace engine {
class Scene;
}

namespace quorvale::bot {

// Plays the game as a person would, forever: the splash, the menu and its dialogs and shop, a round
// until the hero dies, the game-over dialog, and again. It looks at the active scene and touches
// the screen; it never calls the game. A screen it does not know, or one that stands still too long,
// ends the run with a failure that says what the bot saw.
class ScriptedPlayer {
public:
    ScriptedPlayer(uint64_t seed, bool windowed, std::FILE* summaries = stdout);

    // Looks at the scene as the previous frame left it and queues this frame's touches.
    void Frame(engine::Scene& scene, double now);

    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    void Fail(std::string why);

private:
    void EnterScene(const std::string& name, const std::string& previous, double now);
    void Watch(engine::Scene& scene, double now);
    // Seconds of a still screen that end the run as a failure.
    double StillLimit() const;

    BotRandom random_;
    Fingers fingers_;
    MenuPlayer menu_;
    RoundPlayer round_;
    std::FILE* summaries_;
    std::string scene_;
    std::string failure_;
    int menuVisits_ = 0;
    bool menuLinePending_ = false;
    int rounds_ = 0;
    int purchasesTold_ = 0;
    uint64_t lastFingerprint_ = 0;
    double stillSince_ = 0.0;
    double sceneSince_ = 0.0;
    long long frames_ = 0;
};

} // namespace quorvale::bot
