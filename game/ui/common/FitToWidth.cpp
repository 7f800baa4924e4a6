/*
 * Fits a row to its parent's width, redoing the work only when the parent's size has changed.
 */
#include "game/ui/common/FitToWidth.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace quorvale::ui {

void FitToWidth::Fit() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const engine::Vec2 parent = rect->ParentPlacement().size;
    if (appliedParent_ == parent || parent.x <= 0.0f || designWidth_ <= 0.0f) {
        return;
    }
    appliedParent_ = parent;
    const float scale = std::min(1.0f, parent.x / designWidth_);
    // The size is divided by the scale to cancel it: for design width 1000 on an 800 x 600 parent,
    // 1000 x 750 at 0.8 covers it exactly.
    rect->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, parent * (1.0f / scale));
    rect->SetLocalScale({scale, scale, 1.0f});
}

} // namespace quorvale::ui
