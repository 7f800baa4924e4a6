/*
 * Holds a box's size and edge radius and marks the shape dirty on real changes only.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
    if (size != size_) {
        size_ = size;
        MarkShapeDirty();
    }
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    // Clamped before comparing, so -1 on a radius of 0 changes nothing.
    radius = std::max(radius, 0.0f);
    if (radius != edgeRadius_) {
        edgeRadius_ = radius;
        MarkShapeDirty();
    }
}

ColliderShape BoxCollider2D::shape() const {
    return {ColliderShape::Kind::Box, size_, edgeRadius_};
}

} // namespace engine
