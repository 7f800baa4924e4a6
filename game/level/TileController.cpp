/*
 * Holds a placed tile's record and table row and derives its draw order from its height in the
 * world.
 */
#include "game/level/TileController.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace quorvale {

void TileController::Awake() {
    spriteView = gameObject().GetComponent<engine::SpriteRenderer>();
    defaultCollider = gameObject().GetComponent<engine::Collider2D>();
}

void TileController::Initialize(const SerializableTile& tile, const TileData& data) {
    serializable = tile;
    tileData = data;
    UpdateSortingOrder(data.sortingOrderOffset);
}

void TileController::UpdateSortingOrder(float offset) {
    engine::SpriteRenderer* sprite = spriteView.get();
    if (sprite == nullptr) {
        return;
    }
    const float y = transform().position().y;
    // A lower tile gets a larger order: y 2 with offset -1 gives -1000, y 3 with offset 0 gives
    // -3000.
    sprite->SetSortingOrder(-static_cast<int>(std::trunc((y + offset) * 1000.0f)));
}

} // namespace quorvale
