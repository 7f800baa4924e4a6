#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace quorvale::ui {

// Keeps a row laid out for `designWidth` canvas units whole on a narrower parent: the row covers
// the parent and shrinks evenly about its centre, so that nothing in it is cut or
// overlaps when the screen is nearer 4:3 or the safe area narrower. On a parent as wide or wider
// it stretches over the parent as laid out.
class FitToWidth : public engine::Component {
public:
    explicit FitToWidth(float designWidth) : designWidth_(designWidth) {}

    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();

private:
    float designWidth_;
    std::optional<engine::Vec2> appliedParent_;
};

} // namespace quorvale::ui
