#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/level/SerializableTile.h"
#include "game/level/TileData.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
} // namespace engine

namespace quorvale {

// A placed tile. It never moves, so its draw order is computed once.
class TileController : public engine::Component {
public:
    SerializableTile serializable;
    TileData tileData;
    // Empty for a tile that does not collide.
    engine::Weak<engine::Collider2D> defaultCollider;
    engine::Weak<engine::SpriteRenderer> spriteView;

    void Awake() override;
    virtual void Initialize(const SerializableTile& tile, const TileData& data);
    void UpdateSortingOrder(float offset);
};

} // namespace quorvale
