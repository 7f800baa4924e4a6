/*
 * Stacks child rectangles by moving a cursor down from the top padding, and can then fit its own
 * height to the result.
 */
#include "engine/ui/VerticalLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void VerticalLayout::Apply() {
    RectTransform* own = gameObject().GetComponent<RectTransform>();
    if (own == nullptr) {
        return;
    }
    float y = -padding_.top;
    bool first = true;
    for (Transform* child : transform().children()) {
        GameObject& object = child->gameObject();
        RectTransform* rect = object.GetComponent<RectTransform>();
        if (!object.activeSelf() || rect == nullptr) {
            continue;
        }
        if (!first) {
            y -= spacing_;
        }
        first = false;
        rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        // Uneven padding shifts the centre: left 30 and right 10 move it by 10, while the width
        // shrinks by 40.
        rect->SetAnchoredPosition({(padding_.left - padding_.right) * 0.5f, y});
        float height = rect->sizeDelta().y;
        // The width must be set before a text is measured, since its wrapping depends on it.
        rect->SetSizeDelta({-(padding_.left + padding_.right), height});
        if (const Text* text = object.GetComponent<Text>()) {
            height = text->PreferredHeight();
            rect->SetSizeDelta({-(padding_.left + padding_.right), height});
        }
        y -= height;
    }
    // The cursor runs negative, so -y is the height used.
    if (fitsHeight_) {
        own->SetSize({own->size().x, -y + padding_.bottom});
    }
}

} // namespace engine
