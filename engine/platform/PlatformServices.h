#pragma once

#include "engine/platform/HouseAdOverlay.h"

#include <memory>

namespace engine {

class Application;

// Sets up the services of a run, once, right after the application is made. A window run plays
// sound through SDL_mixer (silently, with a warning, when there is no sound device), opens links
// with the system and shows the house ads on the given overlay; a headless run stays silent and
// opens nothing. Vibration, the screen's wake lock, full screen and persistent storage are the
// browser's in a browser and record their calls elsewhere; backups are downloaded and picked in a
// browser, kept in the downloads folder by a desktop window and in memory by a headless run. In
// both, all sound is muted while the window has no focus.
void InstallPlatformServices(Application& app, bool windowed,
                             std::unique_ptr<HouseAdOverlay> adOverlay = nullptr);

} // namespace engine
