#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct UiNode;
class UiPainter;

// Something a canvas draws in its rectangle. A raycast target catches pointers inside its
// rectangle (also when it is transparent) and hides what lies below it from them.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // A second colour multiplied in, owned by the control on the object (a button's pressed look),
    // so that game code can set the colour freely.
    Color stateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }
    // Colour, state tint and the groups' alpha together.
    Color DrawColor(float groupAlpha) const {
        Color c = color_ * stateTint_;
        c.a *= groupAlpha;
        return c;
    }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // Appends the quads of this graphic; called by the canvas while it draws.
    virtual void Populate(const UiNode& node, UiPainter& painter) const = 0;

private:
    Color color_ = Color::White();
    Color stateTint_ = Color::White();
    bool raycastTarget_ = true;
};

} // namespace engine
