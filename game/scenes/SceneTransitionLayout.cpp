/*
 * Builds the curtain that covers a scene while it changes to another. One object holds the canvas,
 * the animator and the SceneTransition, and a full-size child holds the dark image and the group
 * that fades and blocks taps.
 */
#include "game/scenes/SceneTransitionLayout.h"

#include "assets/Palette.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "game/menu/SceneTransition.h"
#include "game/ui/common/UiKit.h"
#include "game/ui/level/AnimatedUiGroup.h"

namespace quorvale {
namespace {

// Above every other canvas of a scene.
constexpr int kCurtainSortingOrder = 1000;

} // namespace

void AddSceneTransition(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateGameObject(SceneTransition::OBJECT_NAME);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(kCurtainSortingOrder);
    // The curtain is a child, so the animator on the parent object drives it from above.
    engine::RectTransform& curtain = ui::Filled(object.transform(), "Curtain");
    curtain.gameObject().AddComponent<engine::Image>(palette::kNight);
    // Open, the curtain lets every tap through; the transition closes it to taps too.
    auto& group = curtain.gameObject().AddComponent<engine::UiGroup>();
    group.SetBlocksRaycasts(false);
    curtain.gameObject().AddComponent<AnimatedUiGroup>();
    auto& animator = object.AddComponent<engine::Animator>(
        engine::Resources::Load<engine::AnimatorController>("Animators/scene_transition"));
    // Unscaled time keeps the curtain moving even when the game's time scale is zero, as in a
    // pause.
    animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    // Added last, when the group it is given already exists.
    object.AddComponent<SceneTransition>().curtain = group;
}

} // namespace quorvale
