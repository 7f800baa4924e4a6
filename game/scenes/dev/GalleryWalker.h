#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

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
    engine::Animator* animator_ = nullptr;
    engine::SpriteRenderer* renderer_ = nullptr;
};

} // namespace quorvale
