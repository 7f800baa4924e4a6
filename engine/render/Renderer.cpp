/*
 * Numbers renderers as they are constructed and enters them in the scene's RenderWorld between
 * Awake and OnDestroy.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> gNextCreationIndex{0};
} // namespace

// The shared atomic counter gives unique numbers, so renderers of equal layer and order never tie.
Renderer::Renderer() : creationIndex_(gNextCreationIndex++) {}

void Renderer::SetSortingLayer(int layer) {
    sortingLayer_ = std::clamp(layer, 0, kSortingLayerCount - 1);
}

void Renderer::Awake() {
    scene().GetOrAddSystem<RenderWorld>().Add(*this);
}

void Renderer::OnDestroy() {
    // GetSystem, unlike the call in Awake, does not add a world during teardown.
    if (RenderWorld* world = scene().GetSystem<RenderWorld>()) {
        world->Remove(*this);
    }
}

} // namespace engine
