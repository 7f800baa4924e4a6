/*
 * Draws a creature's health as two one-pixel sprites stretched into bars. Initialize must run
 * first: it creates both parts as children of the bar and keeps weak references to them and to the
 * creature. Update then reads the creature's position, sprite height and health anew and places
 * and scales the parts, so nothing has to report a change of health to the bar.
 */
#include "game/creatures/CreatureHealthBar.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/Constants.h"
#include "game/creatures/CreatureController.h"
#include "game/level/LevelAssets.h"

#include <memory>

namespace quorvale {
namespace {

engine::GameObject& AddBarPart(engine::Component& bar, const char* name,
                               std::shared_ptr<const engine::Texture> texture, int sortingLayer,
                               int sortingOrder) {
    engine::GameObject& part = bar.scene().CreateGameObject(name, &bar.transform());
    // The zero pivot puts the sprite's origin in its lower left corner, so a change of the x scale
    // moves only the right end.
    const engine::Sprite pixel = engine::Sprite::Create(std::move(texture), {0, 0, 1, 1}, {0.0f, 0.0f},
                                                        static_cast<float>(Constants::PIXELS_PER_UNIT));
    auto& renderer = part.AddComponent<engine::SpriteRenderer>(pixel);
    renderer.SetSortingLayer(sortingLayer);
    renderer.SetSortingOrder(sortingOrder);
    return part;
}

} // namespace

void CreatureHealthBar::Initialize(CreatureController& target) {
    targetCreature = target;
    LevelAssets* assets = LevelAssets::Get();
    const engine::SpriteRenderer* targetSprite = target.spriteView.get();
    // Sharing the creature's sorting layer keeps the bar at its depth; orders 0 and 1 then put the
    // filled part over the backing.
    const int layer = targetSprite != nullptr ? targetSprite->sortingLayer() : 0;
    backgroundTransform =
        AddBarPart(*this, "Background", assets ? assets->healthProgressBackgroundTexture : nullptr, layer, 0);
    foregroundTransform =
        AddBarPart(*this, "Foreground", assets ? assets->healthProgressForegroundTexture : nullptr, layer, 1);
    initialized = true;
}

void CreatureHealthBar::Update() {
    CreatureController* target = targetCreature.get();
    engine::GameObject* backgroundPart = backgroundTransform.get();
    engine::GameObject* foregroundPart = foregroundTransform.get();
    if (!initialized || target == nullptr || backgroundPart == nullptr || foregroundPart == nullptr) {
        return;
    }
    engine::Transform& background = backgroundPart->transform();
    engine::Transform& foreground = foregroundPart->transform();
    const engine::SpriteRenderer* sprite = target->spriteView.get();
    // Without a sprite the height counts as 0, and the bar sits just GAP_ABOVE_SPRITE over the
    // creature's position.
    const float spriteHeight = sprite != nullptr ? static_cast<float>(sprite->sprite().rect.height) : 0.0f;
    const float barHalfWidth = static_cast<float>(WIDTH) / Constants::PIXELS_PER_UNIT * 0.5f;
    engine::Vec3 anchor =
        target->transform().position() +
        engine::Vec3(-barHalfWidth, spriteHeight / Constants::PIXELS_PER_UNIT * 0.5f + GAP_ABOVE_SPRITE,
                     0.0f);
    anchor.z = 0.0f;
    background.SetPosition(anchor);
    foreground.SetPosition(anchor);
    const engine::Vec3 own = transform().localScale();
    background.SetLocalScale({static_cast<float>(WIDTH), own.y, own.z});
    // The sprite is one pixel wide, so the x scale is the width in pixels: health 3 of 6 gives 3 *
    // 20 / 6 = 10, half the backing. Height comes from the bar object's own y scale.
    foreground.SetLocalScale(
        {target->state.health * static_cast<float>(WIDTH) / target->props.maxHealth, own.y, own.z});
}

} // namespace quorvale
