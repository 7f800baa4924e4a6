#include "WebDevelopmentHook.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CreatureId.h"
#include "game/core/Features.h"
#include "game/creatures/CreatureController.h"
#include "game/creatures/monsters/MonsterCreature.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/CreatureSpecification.h"
#include "game/level/CreaturesManager.h"
#include "game/level/LevelManager.h"
#include "game/scenes/AppSettings.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace quorvale {
namespace {

engine::Application* gApp = nullptr;

bool Installed() {
    return gApp != nullptr && !Features::Get().isRelease;
}

// A store of its own, so that the development presets' wiping of the player's data at start does
// not wipe what a check wrote before a reload.
engine::PreferencesStore& CheckStore() {
    static std::unique_ptr<engine::PreferencesStore> store;
    if (!store) {
        store = std::make_unique<engine::PreferencesStore>(
            engine::Device::persistentDirectory() / "web-check.dat", AppSettings::kPreferencesIntegrityKey);
    }
    return *store;
}

// Where a touch lands on the object's rectangle's centre, in screen pixels from the bottom left.
std::string ScreenCentre(const char* name) {
    engine::GameObject* object = gApp->scenes().active().Find(name);
    const engine::RectTransform* rect =
        object != nullptr ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) {
        return "null";
    }
    const engine::Vec2 centre = rect->screenRect().center();
    char json[64];
    std::snprintf(json, sizeof json, "{\"x\":%.1f,\"y\":%.1f}", centre.x, centre.y);
    return json;
}

int CountMonsters(const LevelManager& level) {
    int monsters = 0;
    if (const CreaturesManager* creatures = level.creaturesManager.get()) {
        for (const auto& listed : creatures->creatures) {
            if (dynamic_cast<const MonsterCreature*>(listed.get()) != nullptr) {
                ++monsters;
            }
        }
    }
    return monsters;
}

} // namespace

extern "C" {

// JSON: the scene's name, the device's unsafe edges in screen pixels and, on a level, the hero's
// place and attack cooldown, the monsters, and the centres of the stick's ring and the weapon
// button.
EMSCRIPTEN_KEEPALIVE const char* quorvale_development_state() {
    static std::string json;
    if (!Installed()) {
        return "null";
    }
    json = "{\"scene\":\"" + gApp->scenes().active().name() + "\"";
    const engine::ScreenInsets unsafe = engine::Device::safeAreaInsets();
    char insets[128];
    std::snprintf(insets, sizeof insets, ",\"safeArea\":[%.1f,%.1f,%.1f,%.1f]", unsafe.left, unsafe.top,
                  unsafe.right, unsafe.bottom);
    json += insets;
    const LevelManager* level = LevelManager::Get();
    if (const PlayerCreature* hero = level != nullptr ? level->player.get() : nullptr) {
        char fields[160];
        const engine::Vec3 at = hero->transform().position();
        std::snprintf(fields, sizeof fields,
                      ",\"heroX\":%.4f,\"heroY\":%.4f,\"attackCooldown\":%.4f,\"monsters\":%d", at.x, at.y,
                      hero->state.attackCooldownProgress, CountMonsters(*level));
        json += fields;
        json += ",\"joystick\":" + ScreenCentre("JoystickRing") +
                ",\"weapon\":" + ScreenCentre("PrimaryWeaponButton");
    }
    json += "}";
    return json.c_str();
}

// JSON: the centre of the named object of the scene in screen pixels from the bottom left, or null.
EMSCRIPTEN_KEEPALIVE const char* quorvale_development_centre(const char* name) {
    static std::string json;
    json = Installed() ? ScreenCentre(name) : "null";
    return json.c_str();
}

// The frames the game has run; an animation frame that came too early for the next one runs none.
EMSCRIPTEN_KEEPALIVE double quorvale_development_frames() {
    return Installed() ? static_cast<double>(engine::Time::frameCount()) : -1.0;
}

// The physics steps the game has run: a frame runs as many as fit in its length, none to a few.
EMSCRIPTEN_KEEPALIVE double quorvale_development_physics_steps() {
    return Installed() ? std::round(engine::Time::fixedTime() / engine::Time::fixedDeltaTime()) : -1.0;
}

// True once the value is written; the store reports a write done only after its file is replaced.
EMSCRIPTEN_KEEPALIVE bool quorvale_development_store_int(const char* key, int value) {
    return Installed() && CheckStore().SetInt(key, value);
}

// The value read back from the file at the first use after a start; missing reads as -1.
EMSCRIPTEN_KEEPALIVE int quorvale_development_read_int(const char* key) {
    return Installed() ? CheckStore().GetInt(key, -1) : -1;
}

// With drawing off a frame's work is the game's alone, as in the native benchmarks, which draw nothing.
EMSCRIPTEN_KEEPALIVE void quorvale_development_set_drawing(bool drawing) {
    if (Installed()) {
        gApp->SetDrawsEveryFrame(drawing);
    }
}

// Adds zombies at the level's monster spawners in turn; the number added.
EMSCRIPTEN_KEEPALIVE int quorvale_development_add_monsters(int count) {
    LevelManager* level = Installed() ? LevelManager::Get() : nullptr;
    if (level == nullptr || !level->creaturesManager) {
        return 0;
    }
    std::vector<engine::Vec2> spawners;
    for (const auto& listed : level->creaturesManager->creatures) {
        if (const CreatureController* creature = listed.get();
            creature != nullptr && creature->serializable.id == CreatureId::MONSTER_SPAWNER) {
            spawners.push_back(creature->GetIntRoundedPosition());
        }
    }
    int added = 0;
    for (int i = 0; i < count && !spawners.empty(); ++i) {
        SerializableCreature record;
        record.id = CreatureId::ZOMBIE_MONSTER;
        const engine::Vec2 at = spawners[static_cast<size_t>(i) % spawners.size()];
        record.x = at.x;
        record.y = at.y;
        added += level->AddCreature(record, true) != nullptr ? 1 : 0;
    }
    return added;
}

} // extern "C"

// clang-format off
EM_JS(void, quorvale_install_development_hook, (), {
    Module.quorvaleDevelopment = {
        state: function () { return JSON.parse(UTF8ToString(Module._quorvale_development_state())); },
        storeInt: function (key, value) {
            return ccall('quorvale_development_store_int', 'boolean', ['string', 'number'], [key, value]);
        },
        readInt: function (key) { return ccall('quorvale_development_read_int', 'number', ['string'], [key]); },
        addMonsters: function (count) { return Module._quorvale_development_add_monsters(count); },
        frames: function () { return Module._quorvale_development_frames(); },
        physicsSteps: function () { return Module._quorvale_development_physics_steps(); },
        setDrawing: function (drawing) { Module._quorvale_development_set_drawing(drawing ? 1 : 0); },
        centre: function (name) {
            return JSON.parse(ccall('quorvale_development_centre', 'string', ['string'], [name]));
        },
    };
});
// clang-format on

void InstallWebDevelopmentHook(engine::Application& app) {
    if (Features::Get().isRelease) {
        return;
    }
    gApp = &app;
    quorvale_install_development_hook();
}

} // namespace quorvale
