/*
 * Defines the three presets and a pointer to the active one, which Get reads and SetActive
 * replaces.
 */
#include "game/core/Features.h"

namespace quorvale {
namespace {

// Starts from the member defaults, which are the release values, and sets only what differs; a
// changed default therefore reaches this preset too.
constexpr Features MakeDebug() {
    Features f;
    f.fpsCount = true;
    f.keepCameraWithinLevelBounds = false;
    f.levelEditorEnabled = true;
    f.isRelease = false;
    f.initialCoins = 10000000;
    f.logging = true;
    f.openPauseMenuWhenMinimized = false;
    f.deleteUserDataOnStartup = true;
    f.keyboardInput = true;
    f.initialWave = 3;
    f.levelManagingMethod = LevelManagingMethod::BY_FILE;
    return f;
}

// Unlike MakeDebug, keeps the camera bounds, the disabled level editor and levels read by
// resource.
constexpr Features MakeDebugOnDevice() {
    Features f;
    f.fpsCount = true;
    f.isRelease = false;
    f.initialCoins = 1000000;
    f.logging = true;
    f.openPauseMenuWhenMinimized = false;
    f.deleteUserDataOnStartup = true;
    f.unlimitedInventory = true;
    f.keyboardInput = true;
    f.initialWave = 7;
    return f;
}

// Only an address is taken, so defining RELEASE further down does no harm.
const Features* gActive = &Features::RELEASE;

} // namespace

const Features Features::DEBUG = MakeDebug();
const Features Features::DEBUG_ON_DEVICE = MakeDebugOnDevice();
const Features Features::RELEASE = Features{};

const Features& Features::Get() {
    return *gActive;
}

// Keeps the address, not a copy: the preset must outlive every later Get.
void Features::SetActive(const Features& preset) {
    gActive = &preset;
}

std::optional<const Features*> Features::ByName(std::string_view name) {
    if (name == "release") {
        return &RELEASE;
    }
    if (name == "debug") {
        return &DEBUG;
    }
    if (name == "debug-on-device") {
        return &DEBUG_ON_DEVICE;
    }
    return std::nullopt;
}

} // namespace quorvale
