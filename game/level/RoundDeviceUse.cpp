/*
 * Keeps the screen wake lock wanted while the round is neither paused nor over, and requests
 * persistent storage once, at game over; the two flags limit the calls to changes.
 */
#include "game/level/RoundDeviceUse.h"

#include "engine/platform/PersistentStorage.h"
#include "engine/platform/ScreenWakeLock.h"
#include "game/level/LevelManager.h"

namespace quorvale {

void RoundDeviceUse::Update() {
    const LevelManager* level = LevelManager::Get();
    if (level == nullptr) {
        return;
    }
    const bool running = !level->gamePaused && !level->gameOver;
    if (running != wakeLockWanted_) {
        wakeLockWanted_ = running;
        engine::ScreenWakeLock::Current().SetWanted(running);
    }
    if (level->gameOver && !storageRequested_) {
        storageRequested_ = true;
        engine::PersistentStorage::Current().Request();
    }
}

void RoundDeviceUse::OnDestroy() {
    // Leaving the level in mid-round would otherwise keep the screen awake.
    if (wakeLockWanted_) {
        wakeLockWanted_ = false;
        engine::ScreenWakeLock::Current().SetWanted(false);
    }
}

} // namespace quorvale
