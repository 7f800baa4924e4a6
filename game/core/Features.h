#pragma once

#include "game/core/LevelFileSource.h"
#include "game/core/LevelManagingMethod.h"

#include <optional>
#include <string_view>

namespace quorvale {

// One preset of build switches; every reader of a flag asks Features::Get().
struct Features {
    bool postProcessing = false;
    int targetFps = 60;
    bool fpsCount = false;
    bool debugPathfinding = false;
    bool keepCameraWithinLevelBounds = true;
    bool survivalModeEnabled = true;
    bool levelEditorEnabled = false;
    bool showMetaCreatures = false;
    bool isRelease = true;
    int initialCoins = 3000;
    bool logging = false;
    bool shadows = false;
    bool openPauseMenuWhenMinimized = true;
    bool showUI = true;
    bool deleteUserDataOnStartup = false;
    bool unlimitedInventory = false;
    bool keyboardInput = false;
    int initialWave = 1;
    LevelFileSource levelFileSource = LevelFileSource::APPLICATION_DATA;
    LevelManagingMethod levelManagingMethod = LevelManagingMethod::BY_RESOURCE;

    static const Features DEBUG;
    static const Features DEBUG_ON_DEVICE;
    static const Features RELEASE;

    // The active preset: RELEASE unless the command line chose another.
    static const Features& Get();
    static void SetActive(const Features& preset);
    // "release", "debug" or "debug-on-device"; nothing for other names.
    static std::optional<const Features*> ByName(std::string_view name);
};

} // namespace quorvale
