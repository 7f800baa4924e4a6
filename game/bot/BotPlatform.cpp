/*
 * Passes on the platform's events, then fails the scripted player if the log holds a warning, and
 * gives it its frame once an application exists.
 */
#include "game/bot/BotPlatform.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"

namespace quorvale::bot {

void BotPlatform::PollEvents(std::vector<engine::InputEvent>& out) {
    platform_->PollEvents(out);
    if (const std::string warning = log_.firstWarning(); !warning.empty()) {
        player_.Fail("the log said " + warning);
    }
    if (engine::Application* app = engine::Application::Current()) {
        player_.Frame(app->scenes().active(), engine::Time::unscaledTime());
    }
}

} // namespace quorvale::bot
