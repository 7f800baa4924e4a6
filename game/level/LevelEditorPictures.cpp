/*
 * Picks one still picture for a creature kind, to be shown beside the creature brush.
 * CreatureBrushPicture maps the kind to a texture or an animator among the assets, and a helper
 * cuts the sprite from it: the whole texture, the first square of a strip or the first frame of
 * the starting animation. A missing asset gives no picture rather than an error, and the panel
 * then leaves the box empty.
 */
#include "game/level/LevelEditorPictures.h"

#include "engine/animation/AnimatorController.h"
#include "game/level/LevelAssets.h"

#include <algorithm>

namespace quorvale {
namespace {

using TexturePtr = LevelAssets::TexturePtr;
using AnimatorPtr = LevelAssets::AnimatorPtr;

std::optional<engine::Sprite> Whole(const TexturePtr& texture) {
    if (!texture) {
        return std::nullopt;
    }
    return engine::Sprite::Whole(texture);
}

// A strip of square frames, such as the stone's stages of damage, shows its first.
std::optional<engine::Sprite> FirstSquare(const TexturePtr& texture) {
    if (!texture) {
        return std::nullopt;
    }
    // The shorter side is the size of a frame, whichever way the strip runs: 192 by 48 gives a
    // square of 48.
    const int side = std::min(texture->width(), texture->height());
    return engine::Sprite::Create(texture, {0, 0, side, side});
}

// A four-way state faces down, towards the designer.
int StartClip(const engine::AnimatorState& state) {
    // An index into the state's direction clips, so it depends on the order in which the animators
    // list their directions.
    constexpr size_t kDown = 2;
    return state.isBlend() ? state.directionClips[kDown] : state.clip;
}

std::optional<engine::Sprite> FirstFrame(const AnimatorPtr& controller) {
    if (!controller || controller->states().empty()) {
        return std::nullopt;
    }
    // A negative default state counts as the first one. It is raised to 0 before the cast, since
    // -1 as a size_t would be a huge index and end as no picture.
    const size_t start = static_cast<size_t>(std::max(controller->defaultState(), 0));
    if (start >= controller->states().size()) {
        return std::nullopt;
    }
    const int clip = StartClip(controller->states()[start]);
    // The order matters: the sign is tested before the cast, and the range before the clip is
    // looked at for frames. A state without a valid clip, or a clip without frames, has no
    // picture.
    if (clip < 0 || static_cast<size_t>(clip) >= controller->clips().size() ||
        controller->clips()[static_cast<size_t>(clip)].frames.empty()) {
        return std::nullopt;
    }
    return controller->clips()[static_cast<size_t>(clip)].frames.front();
}

} // namespace

std::optional<engine::Sprite> CreatureBrushPicture(const LevelAssets& assets, CreatureId id) {
    switch (id) {
    case CreatureId::PLAYER:
        return FirstFrame(assets.ormundHeroAnimator);
    case CreatureId::ZOMBIE_MONSTER:
        return FirstFrame(assets.zombieMonsterAnimator);
    case CreatureId::SPIDER_MONSTER:
        return FirstFrame(assets.spiderMonsterAnimator);
    case CreatureId::SKELETON_MONSTER:
        return FirstFrame(assets.skeletonMonsterAnimator);
    case CreatureId::SPEED_ZOMBIE_MONSTER:
        return FirstFrame(assets.speedZombieMonsterAnimator);
    case CreatureId::CHEST:
        return Whole(assets.chestTexture);
    case CreatureId::BOMB_ITEM:
        return Whole(assets.bombItemTexture);
    case CreatureId::MINE_ITEM:
        return Whole(assets.mineItemTexture);
    case CreatureId::MONSTER_SPAWNER:
        return Whole(assets.monsterSpawnerTexture);
    case CreatureId::CHEST_SPAWNER:
        return Whole(assets.chestSpawnerTexture);
    case CreatureId::HEART_ITEM:
        return Whole(assets.heartItemTexture);
    case CreatureId::BOMB:
        return FirstFrame(assets.bombAnimator);
    case CreatureId::SPAWN:
        return Whole(assets.spawnTexture);
    case CreatureId::ARROW_PROJECTILE:
        return Whole(assets.arrowProjectileTexture);
    case CreatureId::MAGIC_PROJECTILE:
        return Whole(assets.playerMagicProjectileTexture);
    case CreatureId::SHURIKEN_PROJECTILE:
        return Whole(assets.shurikenProjectileTexture);
    case CreatureId::DESTROYABLE_STONE:
        return FirstSquare(assets.destroyableStoneTexture);
    // The seven coins share one animator and look alike here, so only the number and name in the
    // caption tell them apart.
    case CreatureId::COIN_ITEM_1:
    case CreatureId::COIN_ITEM_2:
    case CreatureId::COIN_ITEM_3:
    case CreatureId::COIN_ITEM_4:
    case CreatureId::COIN_ITEM_5:
    case CreatureId::COIN_ITEM_6:
    case CreatureId::COIN_ITEM_7:
        return FirstFrame(assets.coinItemAnimator);
    case CreatureId::MINE:
        return Whole(assets.mineTexture);
    case CreatureId::DESTROYABLE_STONE_ITEM:
        return Whole(assets.destroyableStoneItemTexture);
    }
    // Reached by an id that has no case above; a new kind shows no picture until it gets one.
    return std::nullopt;
}

} // namespace quorvale
