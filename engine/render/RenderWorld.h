#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"

#include <vector>

namespace engine {

class Camera;
class Renderer;

// The scene's renderers and cameras; turns them into one frame's draw list.
class RenderWorld final : public SceneSystem {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);

    // The first active and enabled camera in creation order, or null.
    Camera* mainCamera() const;
    // Active and enabled renderers in draw order: layer, then order, then creation.
    std::vector<const Renderer*> SortedRenderers() const;
    // Replaces the contents of `out` with the frame for a screen of this size.
    void BuildDrawList(Vec2 screenSize, DrawList& out) const;

    // The draw list of whatever scene a backend is asked to draw, also one without renderers.
    static void Build(Scene& scene, Vec2 screenSize, DrawList& out);

private:
    struct Keyed {
        int64_t layerAndOrder;
        uint64_t creation;
        const Renderer* renderer;
        bool operator<(const Keyed& o) const {
            return layerAndOrder != o.layerAndOrder ? layerAndOrder < o.layerAndOrder : creation < o.creation;
        }
    };
    // Every registered renderer in draw order, refreshed at each frame.
    void Sort() const;

    mutable std::vector<Keyed> sorted_;
    mutable bool membershipChanged_ = false;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
};

} // namespace engine
