#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {

struct CameraView;
struct DrawList;

inline constexpr int kSortingLayerCount = 8;

// Base of everything that draws: its place in the draw order is its sorting layer (0 to 7, back to
// front), then its sorting order within the layer, then its creation.
class Renderer : public Component {
public:
    Renderer();

    int sortingLayer() const { return sortingLayer_; }
    // Clamped to the eight layers.
    void SetSortingLayer(int layer);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    uint64_t creationIndex() const { return creationIndex_; }

    void Awake() override;
    void OnDestroy() override;

    // Appends this renderer's quads; called only while the renderer is active and enabled.
    virtual void Draw(const CameraView& view, DrawList& out) const = 0;

private:
    friend class RenderWorld;
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    uint64_t creationIndex_;
    int worldIndex_ = -1;
};

} // namespace engine
