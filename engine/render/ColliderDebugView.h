#pragma once

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <memory>

namespace engine {

// Draws the outline of every collider of the scene over everything else: solids green, triggers
// yellow. Switched on and off like any component.
class ColliderDebugView : public Renderer {
public:
    static constexpr float kLinePixels = 2.0f;

    void Awake() override;
    void Draw(const CameraView& view, DrawList& out) const override;

private:
    void AppendSegment(Vec2 from, Vec2 to, Color color, const CameraView& view, DrawList& out) const;

    std::shared_ptr<Texture> white_;
};

} // namespace engine
