#pragma once

#include "engine/scene/Component.h"

namespace engine {

class GameObject;

// Opacity and interaction of an object and its whole subtree. Alphas multiply down the tree and
// are clamped to 0..1 when drawn, so fades may overshoot. A group that does not block pointers lets
// them through to what lies below; one that is not interactable keeps its controls from reacting.
class UiGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }

    // False when a group on the object or a parent is not interactable.
    static bool AllowsInteraction(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

} // namespace engine
