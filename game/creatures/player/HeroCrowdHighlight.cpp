/*
 * Marks the hero while a hostile creature stands too close. Awake builds a hidden ring as a child
 * object; each LateUpdate then measures the distances anew, stores the result in crowded_ and
 * switches both the ring and the hero's glow by it. The glow is shared with supermode, which takes
 * precedence, while the ring follows crowded_ in either case.
 */
#include "game/creatures/player/HeroCrowdHighlight.h"

#include "engine/render/GlowOutline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/Constants.h"
#include "game/core/SortingLayerId.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/CreaturesManager.h"
#include "game/level/LevelManager.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace quorvale {
namespace {

// A flat ring on the ground, one pixel thick, white so that it takes the marker's colour.
std::shared_ptr<const engine::Texture> MarkerRing() {
    // Built on the first call and shared by later ones.
    static const std::shared_ptr<const engine::Texture> ring = [] {
        constexpr int kWidth = 18;
        constexpr int kHeight = 8;
        std::vector<uint32_t> pixels(kWidth * kHeight, 0);
        const float rx = kWidth * 0.5f;
        const float ry = kHeight * 0.5f;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const float dx = (static_cast<float>(x) + 0.5f - rx) / rx;
                const float dy = (static_cast<float>(y) + 0.5f - ry) / ry;
                const float d = dx * dx + dy * dy;
                // d is 1 on the ellipse's edge and 0 at its centre. In row 3, x = 0 gives about
                // 0.91 and is painted, while x = 3 gives about 0.39 and stays clear. The band is
                // thus three pixels wide at the sides, but only one at the top and bottom.
                if (d <= 1.0f && d >= 0.45f) {
                    pixels[static_cast<size_t>(y * kWidth + x)] = engine::Texture::Pack(255, 255, 255);
                }
            }
        }
        return engine::Texture::Create(kWidth, kHeight, std::move(pixels));
    }();
    return ring;
}

} // namespace

HeroCrowdHighlight::HeroCrowdHighlight(PlayerCreature& player) : player_(&player) {}

void HeroCrowdHighlight::Awake() {
    engine::GameObject& marker = scene().CreateGameObject(MARKER_OBJECT_NAME, &transform());
    // The position is local to the hero, so the ring moves along with it at the height of the
    // shadow.
    marker.transform().SetLocalPosition({0.0f, CreatureController::SHADOW_OFFSET_Y, 0.0f});
    engine::Sprite sprite = engine::Sprite::Whole(MarkerRing());
    sprite.pixelsPerUnit = static_cast<float>(Constants::PIXELS_PER_UNIT);
    auto& renderer = marker.AddComponent<engine::SpriteRenderer>(std::move(sprite));
    renderer.SetSortingLayer(static_cast<int>(SortingLayerId::BELOW_GAME_ELEMENTS));
    // Over the creatures' shadows on the same layer.
    renderer.SetSortingOrder(1);
    renderer.SetColor(MARKER_COLOR);
    renderer.SetEnabled(false);
    marker_ = renderer;
}

bool HeroCrowdHighlight::MonsterOverlaps() const {
    const PlayerCreature* player = player_.get();
    const LevelManager* level = player != nullptr ? player->levelManager.get() : nullptr;
    const CreaturesManager* creatures = level != nullptr ? level->creaturesManager.get() : nullptr;
    // creatures can only be set if player was, so reading player->state here needs no test of its
    // own.
    if (creatures == nullptr || player->state.dead) {
        return false;
    }
    const engine::Vec2 hero = player->transform().position().xy();
    for (const engine::Weak<CreatureController>& weak : creatures->creatures) {
        const CreatureController* other = weak.get();
        // Hostility is asked of the creature rather than read from its class, so whatever would
        // attack the hero counts. The distance test is strict: centres exactly 0.9 apart do not
        // overlap.
        if (other != nullptr && other != player && other->gameObject().activeInHierarchy() &&
            !other->state.dead && other->WouldAttackCreature(*player) &&
            (other->transform().position().xy() - hero).Magnitude() < OVERLAP_DISTANCE) {
            return true;
        }
    }
    return false;
}

void HeroCrowdHighlight::LateUpdate() {
    PlayerCreature* player = player_.get();
    if (player == nullptr) {
        return;
    }
    crowded_ = MonsterOverlaps();
    if (engine::SpriteRenderer* marker = marker_.get()) {
        marker->SetEnabled(crowded_);
    }
    engine::GlowOutline* glow = player->glowEffect.get();
    if (glow == nullptr) {
        return;
    }
    // In supermode only the colour is set and the glow's on or off state is left alone. Otherwise
    // that state follows crowded_, so the outline goes out as soon as the crowd clears.
    if (player->state.supermode) {
        glow->SetColor(PlayerCreature::GLOW_COLOR);
        return;
    }
    glow->SetColor(OUTLINE_COLOR);
    glow->SetEnabled(crowded_);
}

} // namespace quorvale
