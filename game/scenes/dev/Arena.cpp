#include "game/scenes/dev/Arena.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/SortingLayerId.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/CreaturesManager.h"
#include "game/level/LevelManager.h"
#include "game/level/TileSpecification.h"
#include "game/scenes/LevelCamera.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/dev/ArenaLauncher.h"
#include "game/scenes/dev/ArenaTarget.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvale {
namespace {

using engine::Sprite;
using engine::Vec2;

// Tiles sit on whole coordinates, so the room spans x 0 to 17 and y 0 to 10.
constexpr int kWidth = 18;
constexpr int kHeight = 11;
// The room and the tops of its wall.
constexpr float kCameraSize = 6.0f;
// The middle of columns 0 to 17 is 8.5, hence the width less one.
constexpr Vec2 kCameraAt{(kWidth - 1) / 2.0f, 5.2f};

// Tile ids of the level's atlas.
constexpr int kGrass = 23;
constexpr int kWallFrontLeft = 53;
constexpr int kWallFront = 2;
constexpr int kWallFrontRight = 54;
constexpr int kWallTopLeft = 17;
constexpr int kWallTop = 1;
constexpr int kWallTopRight = 18;
constexpr int kBlock = 21;
// The wall's front is in row 9 and its top in row 10, the last row of the room.
constexpr int kWallRow = 9;
constexpr int kWallFrom = 3;
constexpr int kWallTo = 16;
constexpr int kBlockColumn = 17;

// Cells of Textures/gallery_props and Textures/knight (eight and four to a row).
constexpr int kNoProp = -1;
constexpr int kBarrelProp = 2;
constexpr int kPropColumns = 8;
// Four cells to a row put cell 12 in the first column of the fourth row, at pixel {0, 48}.
constexpr int kKnightFacingRight = 12;
constexpr int kKnightColumns = 4;

constexpr Vec2 kLauncherAt{2.0f, 5.5f};

// One place in the room and what stands there. The weak reference becomes empty once the creature
// is gone, and that is how refill knows the slot is free.
struct TargetSlot {
    CreatureId id;
    Vec2 at;
    // The stand-in's prop, for the kinds without a class of the game.
    int prop;
    engine::Weak<CreatureController> target;
};

// Counts cells row by row: the barrel is cell 2 of 8 to a row, so its rectangle starts at {32, 0}.
Sprite Cell(const std::shared_ptr<const engine::Texture>& texture, int cell, int columns) {
    constexpr int size = 16;
    return Sprite::Create(texture, {(cell % columns) * size, (cell / columns) * size, size, size});
}

// The Arena's own creatures bypass the factory: they are not kinds of the game.
template <class T> T& Spawn(LevelManager& level, CreatureId id, Vec2 at, const Sprite& look) {
    CreaturesManager& creatures = *level.creaturesManager;
    engine::GameObject& object =
        level.scene().CreateGameObject(std::string(ToString(id)), &creatures.transform());
    object.transform().SetPosition(at);
    T& creature = object.AddComponent<T>();
    // The look is set before Initialize, so that it is already there if the creature's set-up uses
    // it.
    creature.look = look;
    SerializableCreature record;
    record.id = id;
    record.x = at.x;
    record.y = at.y;
    creature.Initialize(record);
    // Entered by hand in the manager's list, since the factory that would otherwise make the
    // creature is not used.
    creatures.creatures.emplace_back(creature);
    return creature;
}

void AddTile(LevelManager& level, int id, int x, int y) {
    level.AddTile({id, x, y});
}

// Grass drawn on the floor layer rather than as ground tiles: smoke and blasts lie on the ground
// layer, where the ground tiles further down the screen would cover them.
void LayFloor(engine::Scene& scene) {
    const Sprite grass = TileSpecification::GetTileSprite(TileSpecification::tilesTexture(), kGrass);
    engine::GameObject& floor = scene.CreateGameObject("ArenaFloor");
    for (int x = 0; x < kWidth; ++x) {
        for (int y = 0; y < kHeight; ++y) {
            engine::GameObject& cell = scene.CreateGameObject("Grass", &floor.transform());
            cell.transform().SetPosition(Vec2{static_cast<float>(x), static_cast<float>(y)});
            cell.AddComponent<engine::SpriteRenderer>(grass).SetSortingLayer(
                static_cast<int>(SortingLayerId::FLOOR));
        }
    }
}

// Places two rows of wall from column 3 to 16, with separate tiles for the two ends, and a column
// of blocks at x = 17 from row 1 to row 8, just below the wall's front row.
void BuildRoom(LevelManager& level) {
    for (int x = kWallFrom; x <= kWallTo; ++x) {
        const bool left = x == kWallFrom;
        const bool right = x == kWallTo;
        AddTile(level, left ? kWallFrontLeft : right ? kWallFrontRight : kWallFront, x, kWallRow);
        AddTile(level, left ? kWallTopLeft : right ? kWallTopRight : kWallTop, x, kWallRow + 1);
    }
    for (int y = 1; y < kWallRow; ++y) {
        AddTile(level, kBlock, kBlockColumn, y);
    }
}

// Shared, because refill is copied into the launcher: both copies must see the same slots, or one
// would not know what the other has already placed.
std::shared_ptr<std::vector<TargetSlot>> TargetSlots() {
    return std::make_shared<std::vector<TargetSlot>>(std::vector<TargetSlot>{
        {CreatureId::ZOMBIE_MONSTER, {14.0f, 3.0f}, kBarrelProp, {}},
        {CreatureId::ZOMBIE_MONSTER, {13.0f, 5.5f}, kBarrelProp, {}},
        {CreatureId::ZOMBIE_MONSTER, {14.0f, 7.5f}, kBarrelProp, {}},
        {CreatureId::CHEST, {16.0f, 4.0f}, kNoProp, {}},
        {CreatureId::CHEST, {16.0f, 7.0f}, kNoProp, {}},
        {CreatureId::DESTROYABLE_STONE, {7.0f, 8.0f}, kNoProp, {}},
        {CreatureId::DESTROYABLE_STONE, {8.0f, 8.0f}, kNoProp, {}},
        {CreatureId::DESTROYABLE_STONE, {9.0f, 8.0f}, kNoProp, {}},
    });
}

} // namespace

void BuildArenaScene(engine::Scene& scene) {
    BuildLevelScene(scene);
    LevelManager* level = LevelManager::Get();
    // Without a level and both of its managers, the scene stays as BuildLevelScene left it.
    if (level == nullptr || !level->creaturesManager || !level->tilesManager) {
        return;
    }
    // The level's own content has to go before the new size and tiles are set, otherwise the
    // clearing would take the room with it.
    level->Clear();
    level->width = kWidth;
    level->height = kHeight;
    BuildRoom(*level);
    LayFloor(scene);
    if (CreatureController* hero = level->player.get()) {
        hero->transform().SetPosition(Vec2{1.0f, 1.0f});
    }

    auto props = engine::Resources::Load<engine::Texture>("Textures/gallery_props");
    auto knight = engine::Resources::Load<engine::Texture>("Textures/knight");
    auto slots = TargetSlots();
    // Holds the level weakly, since the launcher keeps this function for later; if the level is
    // gone by then, the call does nothing.
    auto refill = [level = engine::Weak<LevelManager>(level), slots, props] {
        if (!level) {
            return;
        }
        for (TargetSlot& slot : *slots) {
            // A target that still exists is left alone, so calling refill twice in a row adds
            // nothing to occupied slots.
            if (slot.target) {
                continue;
            }
            // Chests and stones have a class in the game and go through the level's own
            // AddCreature. The zombie slots carry a prop instead, so they become ArenaTargets that
            // look like barrels.
            if (slot.prop == kNoProp) {
                SerializableCreature record;
                record.id = slot.id;
                record.x = slot.at.x;
                record.y = slot.at.y;
                slot.target = level->AddCreature(record, true);
            } else {
                slot.target =
                    Spawn<ArenaTarget>(*level, slot.id, slot.at, Cell(props, slot.prop, kPropColumns));
            }
        }
    };
    // The first call finds each slot empty and places all eight targets, before the launcher is
    // created.
    refill();
    ArenaLauncher& launcher = Spawn<ArenaLauncher>(*level, CreatureId::SPAWN, kLauncherAt,
                                                   Cell(knight, kKnightFacingRight, kKnightColumns));
    launcher.refill = refill;

    HoldLevelCamera(scene);
    // The camera is looked up by the name the level scene uses; if it is not found, the room still
    // works with the view unchanged.
    if (engine::GameObject* cameraObject = scene.Find(kCameraObjectName)) {
        cameraObject->transform().SetPosition(kCameraAt);
        if (auto* camera = cameraObject->GetComponent<engine::Camera>()) {
            camera->SetOrthographicSize(kCameraSize);
        }
    }
}

} // namespace quorvale
