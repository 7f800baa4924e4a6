#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace quorvale {

// The sea behind and around the arena, drawn tile by tile at the art's own scale: a grid of copies
// of one picture that covers the camera's view and moves with it in whole tiles, so it reaches past
// the level's edges at every aspect.
class LevelBackdrop : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "LevelBackdrop";

    explicit LevelBackdrop(engine::Sprite tile) : tile_(std::move(tile)) {}

    void LateUpdate() override;

private:
    void Cover(int columns, int rows);

    engine::Sprite tile_;
    int columns_ = 0;
    int rows_ = 0;
};

} // namespace quorvale
