/*
 * Holds a circle's radius, clamped to zero or more, and marks the shape dirty only when that value
 * changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius = std::max(radius, 0.0f);
    if (radius != radius_) {
        radius_ = radius;
        MarkShapeDirty();
    }
}

ColliderShape CircleCollider2D::shape() const {
    return {ColliderShape::Kind::Circle, {}, radius_};
}

} // namespace engine
