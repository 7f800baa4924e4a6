/*
 * Lifts an object in a straight line from where it stands and fades it out, for UI labels and
 * level sprites alike. StartAnimation picks the component to fade, restarts the curve and only
 * then sets animating; until that point the per-frame calls from the base class change nothing.
 * The type must be set beforehand, because it decides which component is fetched.
 */
#include "game/ui/common/FlyUpDisappearAnimation.h"

#include "assets/Palette.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace quorvale {
namespace {

// A UI element's world position is its pivot on the screen: its transform only scales it.
float WorldY(const engine::GameObject& object) {
    if (const auto* rect = object.GetComponent<engine::RectTransform>()) {
        return rect->position().y;
    }
    return object.transform().position().y;
}

void SetWorldY(engine::GameObject& object, float y) {
    // A UI element is moved through its RectTransform, matching how WorldY reads it; anything else
    // keeps its x and z.
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        rect->SetPosition({rect->position().x, y});
        return;
    }
    const engine::Vec3 position = object.transform().position();
    object.transform().SetPosition(engine::Vec3(position.x, y, position.z));
}

} // namespace

void FlyUpDisappearAnimation::StartAnimation() {
    GetComponents();
    Reset();
    animating = true;
}

void FlyUpDisappearAnimation::GetComponents() {
    if (type == Type::INGAME) {
        rendererComponent = gameObject().GetComponent<engine::SpriteRenderer>();
    } else {
        uiGroup = gameObject().GetComponent<engine::UiGroup>();
    }
}

void FlyUpDisappearAnimation::UpdateAnimation() {
    if (!animating) {
        return;
    }
    const float t = CurveTime();
    // Only the height is the curve's: x and z stay free for others to change.
    SetWorldY(gameObject(), initialY + t * (max - min));

    // Stays 0 during the wait, then grows with curve time. With a wait of 1, t = 1.4 gives an
    // alpha of 0.6, and nothing is left to see at t = 2.
    const float fade = std::max(t - waitUntilDisappearing, 0.0f);
    if (type == Type::INGAME) {
        if (engine::SpriteRenderer* renderer = rendererComponent.get()) {
            renderer->SetColor(palette::WithAlpha(palette::kWhite, std::max(1.0f - fade, 0.0f)));
        }
    } else if (engine::UiGroup* group = uiGroup.get()) {
        group->SetAlpha(1.0f - fade);
    }
}

void FlyUpDisappearAnimation::Reset() {
    // Start time and start height are renewed together. With only one of them new, the object
    // would jump at the next step.
    CustomAnimation::Reset();
    initialY = WorldY(gameObject());
}

} // namespace quorvale
