/*
 * Keeps the scene's renderers and cameras and turns them into a draw list. Add and Remove maintain
 * an unordered list, Sort derives the ordered one from it, and BuildDrawList lets each active
 * renderer append its quads in that order. Build does this for a whole scene and runs the debug
 * overlays last, so that their quads land on top.
 */
#include "engine/render/RenderWorld.h"

#include "engine/render/Camera.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void RenderWorld::Add(Renderer& renderer) {
    // The index doubles as the membership mark, which makes a second Add harmless.
    if (renderer.worldIndex_ >= 0) {
        return;
    }
    renderer.worldIndex_ = static_cast<int>(renderers_.size());
    renderers_.push_back(&renderer);
    membershipChanged_ = true;
}

void RenderWorld::Remove(Renderer& renderer) {
    int index = renderer.worldIndex_;
    // Checking the slot itself also turns away a renderer whose index belongs to another world.
    if (index < 0 || index >= static_cast<int>(renderers_.size()) || renderers_[index] != &renderer) {
        return;
    }
    // Moving the last entry into the gap avoids shifting the rest. The order lost here does not
    // matter, because Sort goes by keys.
    renderers_[index] = renderers_.back();
    renderers_[index]->worldIndex_ = index;
    renderers_.pop_back();
    // This must follow the index update above: when the removed renderer is itself the last entry,
    // both lines write to the same object.
    renderer.worldIndex_ = -1;
    // sorted_ still holds the removed pointer; the flag makes the next Sort rebuild the list
    // before reading through it.
    membershipChanged_ = true;
}

void RenderWorld::AddCamera(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) {
        cameras_.push_back(&camera);
    }
}

void RenderWorld::RemoveCamera(Camera& camera) {
    std::erase(cameras_, &camera);
}

Camera* RenderWorld::mainCamera() const {
    for (Camera* camera : cameras_) {
        if (camera->isActiveAndEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

void RenderWorld::Sort() const {
    auto key = [](const Renderer* r) {
        // Adding 2^31 makes the order non-negative and at most 2^32 - 1, so it stays below the
        // layer bits. Order -1 in layer 1 gives 2^33 + 2^31 - 1, still above everything in layer
        // 0.
        return Keyed{static_cast<int64_t>(r->sortingLayer()) << 33 |
                         (static_cast<int64_t>(r->sortingOrder()) + (int64_t{1} << 31)),
                     r->creationIndex(), r};
    };
    if (membershipChanged_) {
        membershipChanged_ = false;
        sorted_.clear();
        for (const Renderer* r : renderers_) {
            sorted_.push_back(key(r));
        }
        std::sort(sorted_.begin(), sorted_.end());
        return;
    }
    // Layers and orders change without notice to this class, so the keys are read afresh each
    // time.
    for (Keyed& k : sorted_) {
        k = key(k.renderer);
    }
    // Last frame's order is nearly right when only a few things moved: insertion sort is linear
    // then. A shuffled list goes to std::sort instead.
    size_t moves = 0;
    // For 100 renderers this allows 464 shifts. The item in hand is still put back when the budget
    // runs out, so the list stays complete for std::sort.
    const size_t moveBudget = sorted_.size() * 4 + 64;
    for (size_t i = 1; i < sorted_.size() && moves <= moveBudget; ++i) {
        Keyed item = sorted_[i];
        size_t j = i;
        for (; j > 0 && item < sorted_[j - 1]; --j, ++moves) {
            sorted_[j] = sorted_[j - 1];
        }
        sorted_[j] = item;
    }
    if (moves > moveBudget) {
        std::sort(sorted_.begin(), sorted_.end());
    }
}

std::vector<const Renderer*> RenderWorld::SortedRenderers() const {
    Sort();
    std::vector<const Renderer*> sorted;
    sorted.reserve(sorted_.size());
    for (const Keyed& k : sorted_) {
        if (k.renderer->isActiveAndEnabled()) {
            sorted.push_back(k.renderer);
        }
    }
    return sorted;
}

void RenderWorld::BuildDrawList(Vec2 screenSize, DrawList& out) const {
    out.quads.clear();
    const Camera* camera = mainCamera();
    out.hasCamera = camera != nullptr;
    if (camera == nullptr) {
        out.viewport = {0, 0, static_cast<int>(screenSize.x), static_cast<int>(screenSize.y)};
        return;
    }
    CameraView view = camera->ViewFor(screenSize);
    out.background = camera->backgroundColor();
    // The view measures y from the bottom, the draw list from the top: on a 720-pixel screen, a
    // viewport at y = 0 with height 600 starts at 120.
    out.viewport = {static_cast<int>(view.viewport.x),
                    static_cast<int>(screenSize.y - view.viewport.y - view.viewport.height),
                    static_cast<int>(view.viewport.width), static_cast<int>(view.viewport.height)};
    Sort();
    for (const Keyed& k : sorted_) {
        // Disabled renderers keep their place in sorted_, so switching one on or off needs no
        // rebuild.
        if (k.renderer->isActiveAndEnabled()) {
            k.renderer->Draw(view, out);
        }
    }
}

void RenderWorld::Build(Scene& scene, Vec2 screenSize, DrawList& out) {
    if (const RenderWorld* world = scene.GetSystem<RenderWorld>()) {
        world->BuildDrawList(screenSize, out);
        if (const Camera* camera = world->mainCamera()) {
            DebugOverlay overlay(camera->ViewFor(screenSize), out);
            scene.RunDebugOverlay(overlay);
        }
        return;
    }
    // Resetting the whole list also clears hasCamera and any quads of an earlier scene.
    out = DrawList{};
    out.viewport = {0, 0, static_cast<int>(screenSize.x), static_cast<int>(screenSize.y)};
}

} // namespace engine
