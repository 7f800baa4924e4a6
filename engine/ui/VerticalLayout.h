#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Stacks the active children from the top down, each stretched to the width inside the padding.
// A child's height is its own, or for a text the height its lines need. It lays out in LateUpdate,
// before the frame is drawn; Apply() does it at once.
class VerticalLayout : public Component {
public:
    struct Padding {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    Padding padding() const { return padding_; }
    void SetPadding(Padding padding) { padding_ = padding; }
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    // Makes the object as tall as its stacked children (the content of a scroll view).
    bool fitsHeight() const { return fitsHeight_; }
    void SetFitsHeight(bool value) { fitsHeight_ = value; }

    void Apply();
    void LateUpdate() override { Apply(); }

private:
    Padding padding_;
    float spacing_ = 0.0f;
    bool fitsHeight_ = false;
};

} // namespace engine
