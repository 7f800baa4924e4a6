/*
 * Passes the current feature set's target frame rate to the engine when a manager awakes.
 */
#include "game/core/AbstractManager.h"

#include "engine/app/Application.h"
#include "game/core/Features.h"

namespace quorvale {

void AbstractManager::Awake() {
    engine::Application::SetTargetFrameRate(Features::Get().targetFps);
}

} // namespace quorvale
