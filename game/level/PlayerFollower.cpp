/*
 * Keeps the camera on the hero. Start() asks the level for a call when the game starts, which
 * jumps straight to the destination, and LateUpdate() then glides there bit by bit. Both use
 * GetDestinationPosition(), so they obey the same level bounds, and without a hero the camera
 * stays where it is.
 */
#include "game/level/PlayerFollower.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/core/Callback.h"
#include "game/core/Features.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/LevelManager.h"

#include <algorithm>

namespace quorvale {

void PlayerFollower::Awake() {
    cam_ = gameObject().GetComponent<engine::Camera>();
}

void PlayerFollower::Start() {
    levelManager_ = LevelManager::Get();
    if (LevelManager* level = levelManager_.get()) {
        level->AddOnGameStartedCallback(Callback::Of<&PlayerFollower::JumpToDestinationPosition>(*this));
    }
}

void PlayerFollower::LateUpdate() {
    transform().SetPosition(CalculateNewPosition());
}

void PlayerFollower::JumpToDestinationPosition() {
    transform().SetPosition(GetDestinationPosition());
}

engine::Vec3 PlayerFollower::GetDestinationPosition() const {
    // Starting from the camera's own position keeps its z, as only x and y are taken from the
    // hero.
    engine::Vec3 destination = transform().position();
    const LevelManager* level = levelManager_.get();
    const PlayerCreature* player = level != nullptr ? level->player.get() : nullptr;
    if (player == nullptr) {
        return destination;
    }
    const engine::Vec3 hero = player->transform().position();
    destination.x = hero.x;
    destination.y = hero.y;
    const engine::Camera* cam = cam_.get();
    if (!Features::Get().keepCameraWithinLevelBounds || cam == nullptr) {
        return destination;
    }
    // The view stays one unit inside the level's edges. With a size of 5.5 and an aspect of 2,
    // halfWidth is 11, so on a level 28 wide x stays between 12 and 16.
    const float halfHeight = cam->orthographicSize();
    const float halfWidth = halfHeight * cam->aspect();
    const auto width = static_cast<float>(level->width);
    const auto height = static_cast<float>(level->height);
    // The upper bound last, so that it wins on a level smaller than the view.
    destination.x = std::min(std::max(destination.x, halfWidth + 1.0f), width - halfWidth - 1.0f);
    destination.y = std::min(std::max(destination.y, halfHeight + 1.0f), height - halfHeight - 1.0f);
    return destination;
}

engine::Vec3 PlayerFollower::CalculateNewPosition() const {
    const engine::Vec3 current = transform().position();
    const LevelManager* level = levelManager_.get();
    if (level == nullptr || !level->player) {
        return current;
    }
    // A step of 0.02 seconds gives 0.18 of the remaining way. The limit of 1 keeps a long step
    // from overshooting the hero.
    const float t = std::clamp(engine::Time::fixedDeltaTime() * SPEED, 0.0f, 1.0f);
    return current + (GetDestinationPosition() - current) * t;
}

} // namespace quorvale
