/*
 * Builds the opening scene: two logos on one canvas, a version label in the lower right corner,
 * the transition and the SplashManager that runs it all. The logos and the label are created under
 * names the manager defines, which is how its set-up finds them.
 */
#include "game/scenes/SplashScene.h"

#include "assets/Palette.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGroup.h"
#include "game/menu/SplashManager.h"
#include "game/scenes/SceneTransitionLayout.h"
#include "game/ui/common/UiKit.h"

#include <string>

namespace quorvale {
namespace {

using engine::Vec2;

// Canvas units per logo texel: the logos fill about half the screen's width.
constexpr float kLogoTexel = 6.0f;
constexpr float kVersionFontSize = 30.0f;
constexpr float kVersionInset = 36.0f;

// Creates the object and its UiGroup even when the texture is not found, so that the name can
// still be looked up and faded; it then has no image and a size of zero.
engine::GameObject& AddLogo(engine::Transform& canvas, const char* name, const std::string& texture,
                            float alpha) {
    const auto picture = engine::Resources::Load<engine::Texture>(texture);
    // The size follows the picture, so each texel covers 6 canvas units: a logo of 64 by 32 texels
    // becomes 384 by 192.
    const Vec2 size =
        picture ? Vec2{static_cast<float>(picture->width()), static_cast<float>(picture->height())} : Vec2{};
    engine::RectTransform& rect = ui::Element(canvas, name, {.size = size * kLogoTexel});
    engine::GameObject& logo = rect.gameObject();
    if (picture) {
        logo.AddComponent<engine::Image>(engine::Sprite::Whole(picture)).SetRaycastTarget(false);
    }
    // The fade works on the group's alpha, where 1 is fully visible and 0 hidden.
    logo.AddComponent<engine::UiGroup>().SetAlpha(alpha);
    return logo;
}

} // namespace

void BuildSplashScene(engine::Scene& scene) {
    scene.CreateGameObject("Camera").AddComponent<engine::Camera>().SetBackgroundColor(palette::kNight);
    engine::Transform& canvas = scene.CreateGameObject("Canvas").AddComponent<engine::Canvas>().transform();
    AddLogo(canvas, SplashManager::LOGO1_OBJECT_NAME, "Textures/game_logo", 1.0f);
    // Hidden until it fades in.
    AddLogo(canvas, SplashManager::LOGO2_OBJECT_NAME, "Textures/maker_logo", 0.0f);
    // Anchor and pivot are both the lower right corner, so the label ends 36 units from the right
    // and bottom edges. The text is aligned to the same corner, so a longer version grows to the
    // left.
    engine::RectTransform& version = ui::Element(canvas, SplashManager::VERSION_TEXT_OBJECT_NAME,
                                                 {.anchor = {1.0f, 0.0f},
                                                  .pivot = {1.0f, 0.0f},
                                                  .position = {-kVersionInset, kVersionInset},
                                                  .size = {600.0f, 60.0f}});
    ui::AddText(
        version.gameObject(), "",
        {.size = kVersionFontSize, .color = palette::kGrey, .alignment = engine::TextAnchor::LowerRight});
    AddSceneTransition(scene);
    // Last: its set-up finds the logos, the label and the transition.
    scene.CreateGameObject("SplashManager").AddComponent<SplashManager>();
}

} // namespace quorvale
