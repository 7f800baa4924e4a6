#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <vector>

namespace engine {
class Animator;
class SpriteRenderer;
} // namespace engine

namespace quorvale {

// Walks its object round a closed path of way points and tells the animator which way it faces,
// so the gallery shows all four walk cycles. Nearer objects (lower on screen) draw in front.
class GalleryWalker : public engine::Component {
public:
    GalleryWalker(std::vector<engine::Vec2> wayPoints, float speed)
        : wayPoints_(std::move(wayPoints)), speed_(speed) {}

    void Start() override;
    void Update() override;

private:
    std::vector<engine::Vec2> wayPoints_;
    float speed_;
    size_t next_ = 1;
    engine::Weak<engine::Animator> animator_;
    engine::Weak<engine::SpriteRenderer> renderer_;
};

} // namespace quorvale
