/*
 * Keeps a grid of equal tiles under the camera. Each frame LateUpdate works out how many tiles the
 * view needs, lets Cover enlarge the grid if it is too small, and then moves the whole grid by
 * moving its parent. The tiles are rebuilt only when the view outgrows them.
 */
#include "game/level/LevelBackdrop.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/SortingLayerId.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorvale {

void LevelBackdrop::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vec2 tileSize = tile_.worldSize();
    // A tile without a size would make the divisions below meaningless.
    if (camera == nullptr || tileSize.x <= 0.0f || tileSize.y <= 0.0f) {
        return;
    }
    const engine::Rect view = camera->view().worldRect();
    // One spare tile on each side: the camera may move after this frame's placement.
    Cover(static_cast<int>(std::ceil(view.width / tileSize.x)) + 2,
          static_cast<int>(std::ceil(view.height / tileSize.y)) + 2);
    // Snapping to whole tiles keeps the pattern still in the world while the camera moves. With
    // tiles 4 wide and a view from 9 to 19, the grid starts at (2 - 1) * 4 = 4 and its 3 + 2
    // columns reach 24.
    transform().SetPosition(engine::Vec2{(std::floor(view.x / tileSize.x) - 1.0f) * tileSize.x,
                                         (std::floor(view.y / tileSize.y) - 1.0f) * tileSize.y});
}

void LevelBackdrop::Cover(int columns, int rows) {
    if (columns <= columns_ && rows <= rows_) {
        return;
    }
    // Each side keeps its largest count: a 5 by 8 grid asked for 7 by 6 becomes 7 by 8, so
    // changing back and forth causes no more rebuilding.
    columns_ = std::max(columns, columns_);
    rows_ = std::max(rows, rows_);
    // A copy, so that destroying children cannot disturb the list being walked.
    const std::vector<engine::Transform*> old = transform().children();
    for (engine::Transform* child : old) {
        scene().Destroy(child->gameObject());
    }
    const engine::Vec2 tileSize = tile_.worldSize();
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            engine::GameObject& piece = scene().CreateGameObject("BackdropTile", &transform());
            // Local to the parent, so the later move of the parent carries every tile along.
            piece.transform().SetLocalPosition(engine::Vec3(static_cast<float>(column) * tileSize.x,
                                                            static_cast<float>(row) * tileSize.y, 0.0f));
            auto& renderer = piece.AddComponent<engine::SpriteRenderer>(tile_);
            renderer.SetSortingLayer(static_cast<int>(SortingLayerId::DEFAULT));
        }
    }
}

} // namespace quorvale
