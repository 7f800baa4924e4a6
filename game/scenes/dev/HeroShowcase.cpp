#include "game/scenes/dev/HeroShowcase.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/LevelManager.h"
#include "game/scenes/LevelCamera.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/dev/HeroShowcaseDirector.h"

namespace quorvale {
namespace {

using engine::Vec2;

// The crossing of the paths in the middle of the arena.
constexpr Vec2 kStage{13.5f, 13.5f};
constexpr float kCloseUpSize = 3.0f;

struct Prop {
    CreatureId id;
    Vec2 offset;
};

// Far enough from the hero not to be picked up, except the coins, which drift to it and arrive
// after the first swing.
constexpr Prop kProps[] = {
    {CreatureId::HEART_ITEM, {-2.0f, 1.5f}},   {CreatureId::BOMB_ITEM, {-1.0f, 1.8f}},
    {CreatureId::MINE_ITEM, {1.0f, 1.8f}},     {CreatureId::DESTROYABLE_STONE_ITEM, {2.0f, 1.5f}},
    {CreatureId::COIN_ITEM_1, {-6.0f, -4.0f}}, {CreatureId::COIN_ITEM_4, {6.0f, -4.0f}},
    {CreatureId::COIN_ITEM_7, {0.0f, -8.0f}},
};

} // namespace

void BuildHeroShowcaseScene(engine::Scene& scene) {
    BuildLevelScene(scene);
    engine::GameObject* managerObject = scene.Find("LevelManager");
    LevelManager* level = managerObject != nullptr ? managerObject->GetComponent<LevelManager>() : nullptr;
    if (level == nullptr || !level->player) {
        return;
    }
    // Moved before its body joins the world, so that nothing pulls it back.
    level->player->transform().SetPosition(kStage);
    for (const Prop& prop : kProps) {
        SerializableCreature record;
        record.id = prop.id;
        record.x = kStage.x + prop.offset.x;
        record.y = kStage.y + prop.offset.y;
        level->AddCreature(record, true);
    }
    HoldLevelCamera(scene);
    if (engine::GameObject* cameraObject = scene.Find("Camera")) {
        if (auto* camera = cameraObject->GetComponent<engine::Camera>()) {
            camera->transform().SetPosition(kStage);
            camera->SetOrthographicSize(kCloseUpSize);
        }
    }
    scene.CreateGameObject("HeroShowcaseDirector").AddComponent<HeroShowcaseDirector>();
}

} // namespace quorvale
