#pragma once

#include "engine/app/Backends.h"
#include "game/bot/LogWatch.h"
#include "game/bot/ScriptedPlayer.h"

#include <memory>

namespace quorvale::bot {

// Puts the scripted player between the platform and the game: before each frame it lets the player
// look at the screen and touch it, so its touches reach the game (and a recording) as the device's
// own would. Everything else is the platform's.
class BotPlatform final : public engine::PlatformBackend {
public:
    BotPlatform(std::unique_ptr<engine::PlatformBackend> platform, ScriptedPlayer& player,
                const LogWatch& log)
        : platform_(std::move(platform)), player_(player), log_(log) {}

    void PollEvents(std::vector<engine::InputEvent>& out) override;
    float NextFrameSeconds(float measured, float nominal) override {
        return platform_->NextFrameSeconds(measured, nominal);
    }
    engine::Vec2 screenSize() const override { return platform_->screenSize(); }
    bool paced() const override { return platform_->paced(); }

private:
    std::unique_ptr<engine::PlatformBackend> platform_;
    ScriptedPlayer& player_;
    const LogWatch& log_;
};

} // namespace quorvale::bot
