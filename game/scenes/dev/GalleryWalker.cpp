/*
 * Moves the object towards the next way point each frame, then passes its direction to the
 * animator and its height to the renderer.
 */
#include "game/scenes/dev/GalleryWalker.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace quorvale {

void GalleryWalker::Start() {
    animator_ = gameObject().GetComponent<engine::Animator>();
    renderer_ = gameObject().GetComponent<engine::SpriteRenderer>();
    // The object is put on the first point, which is why next_ begins at 1.
    if (!wayPoints_.empty()) {
        transform().SetPosition(wayPoints_.front());
    }
}

void GalleryWalker::Update() {
    // With a single point next_ would index past the end, and with none there is nowhere to go.
    if (wayPoints_.size() < 2) {
        return;
    }
    engine::Vec2 position = transform().position().xy();
    engine::Vec2 toTarget = wayPoints_[next_] - position;
    float step = speed_ * engine::Time::deltaTime();
    // When the point is within this frame's step, the object lands exactly on it instead of
    // overshooting, and the rest of the step is dropped.
    if (toTarget.Magnitude() <= step) {
        transform().SetPosition(wayPoints_[next_]);
        next_ = (next_ + 1) % wayPoints_.size();
    } else {
        transform().SetPosition(position + toTarget.Normalized() * step);
    }
    // Uses the direction from before the move, so on arrival it still faces along the leg just
    // walked.
    engine::Vec2 facing = toTarget.Normalized();
    // Faces along the dominant axis, as the creatures do.
    engine::Vec2 snapped = std::fabs(facing.x) > std::fabs(facing.y)
                               ? engine::Vec2{facing.x > 0 ? 1.0f : -1.0f, 0.0f}
                               : engine::Vec2{0.0f, facing.y > 0 ? 1.0f : -1.0f};
    if (engine::SpriteRenderer* renderer = renderer_.get()) {
        renderer->SetSortingOrder(-static_cast<int>(transform().position().y * 1000.0f));
    }
    if (engine::Animator* animator = animator_.get()) {
        animator->SetBool("isMoving", true);
        animator->SetFloat("lastXVelocity", snapped.x);
        animator->SetFloat("lastYVelocity", snapped.y);
    }
}

} // namespace quorvale
