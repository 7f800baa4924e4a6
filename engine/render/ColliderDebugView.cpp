/*
 * Turns the shapes reported by PhysicsWorld into thin tinted quads at the end of the frame's draw
 * list. Awake prepares a white texture and a late place in the draw order; Draw then walks the
 * shapes and hands single lines, and the chords that stand in for a circle, to AppendSegment. That
 * step works in screen pixels, so lines keep their thickness at any zoom.
 */
#include "engine/render/ColliderDebugView.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"

#include <cmath>

namespace engine {
namespace {
constexpr int kCircleSegments = 24;
}

void ColliderDebugView::Awake() {
    white_ = Texture::Solid(1, 1, 0xFFFFFFFFu);
    SetSortingLayer(kSortingLayerCount - 1);
    SetSortingOrder(1 << 30);
    Renderer::Awake();
}

void ColliderDebugView::Draw(const CameraView& view, DrawList& out) const {
    const PhysicsWorld* world = scene().GetSystem<PhysicsWorld>();
    if (world == nullptr) {
        return;
    }
    for (const PhysicsDebugShape& shape : world->CollectDebugShapes()) {
        if (shape.kind == PhysicsDebugShape::Kind::Segment) {
            AppendSegment(shape.from, shape.to, shape.color, view, out);
            continue;
        }
        for (int i = 0; i < kCircleSegments; ++i) {
            const float a0 = 2.0f * kPi * static_cast<float>(i) / kCircleSegments;
            const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / kCircleSegments;
            AppendSegment(shape.from + Vec2{std::cos(a0), std::sin(a0)} * shape.radius,
                          shape.from + Vec2{std::cos(a1), std::sin(a1)} * shape.radius, shape.color, view,
                          out);
        }
    }
}

void ColliderDebugView::AppendSegment(Vec2 from, Vec2 to, Color color, const CameraView& view,
                                      DrawList& out) const {
    const Vec2 a = view.WorldToScreen(from);
    const Vec2 b = view.WorldToScreen(to);
    const Vec2 d = b - a;
    const float length = d.Magnitude();
    // Drops anything under half a pixel, zero-length segments included.
    if (length < 0.5f) {
        return;
    }
    // A thin quad from `a`, turned about its left middle; screen rows run downwards in the draw list.
    DrawQuad quad;
    quad.texture = white_.get();
    quad.source = {0, 0, 1, 1};
    // Flipping y and moving up by half the line width centres the quad on the segment: on a
    // 720-pixel screen, a.y = 100 gives a top edge of 720 - 100 - 1 = 619.
    quad.target = {a.x, view.screenSize.y - a.y - kLinePixels * 0.5f, length, kLinePixels};
    quad.pivot = {0.0f, kLinePixels * 0.5f};
    // atan2 counts counter-clockwise with y up, while the quad turns clockwise: a segment going
    // straight up gives 90 and is stored as -90.
    quad.angleDegrees = -std::atan2(d.y, d.x) * kRadToDeg;
    quad.color = color;
    out.quads.push_back(quad);
}

} // namespace engine
