#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    // A box without area touches nothing.
    void SetSize(Vec2 size);
    float edgeRadius() const { return edgeRadius_; }
    // Rounds the corners and grows the box outwards by this much on every side.
    void SetEdgeRadius(float radius);

    ColliderShape shape() const override;

private:
    Vec2 size_{1.0f, 1.0f};
    float edgeRadius_ = 0.0f;
};

} // namespace engine
