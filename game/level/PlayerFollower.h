#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
} // namespace engine

namespace quorvale {

class LevelManager;

// Moves the level's camera after the hero: a jump when the game starts, then a glide every frame
// that covers a fixed share of the remaining way.
class PlayerFollower : public engine::Component {
public:
    static constexpr float SPEED = 9.0f;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void JumpToDestinationPosition();
    engine::Vec3 GetDestinationPosition() const;
    engine::Vec3 CalculateNewPosition() const;

private:
    engine::Weak<LevelManager> levelManager_;
    engine::Weak<engine::Camera> cam_;
};

} // namespace quorvale
