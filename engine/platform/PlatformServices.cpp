/*
 * Picks an implementation of each platform service for the kind of run and puts it into that
 * service's process-wide slot. Sound, shell and ads are chosen first, then the device services,
 * and last the sound is tied to the window's focus, which needs the mixer already installed.
 */
#include "engine/platform/PlatformServices.h"

#include "engine/app/Application.h"
#include "engine/audio/backend_null_mixer.h"
#include "engine/audio/backend_sdl_mixer.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileExchange.h"
#include "engine/platform/FullscreenRequest.h"
#include "engine/platform/HouseAdsService.h"
#include "engine/platform/PersistentStorage.h"
#include "engine/platform/ScreenWakeLock.h"
#include "engine/platform/Vibrator.h"
#include "engine/platform/backend_sdl_shell.h"
#include "engine/platform/backend_web_device.h"

#include <stdexcept>

namespace engine {
namespace {

// A std::runtime_error from the SDL mixer costs only the sound, not the run; other exceptions pass
// on to the caller.
std::unique_ptr<AudioMixer> OpenSoundDevice() {
    try {
        return std::make_unique<SdlMixer>();
    } catch (const std::runtime_error& e) {
        Log::Warning(std::string("audio: playing without sound: ") + e.what());
        return std::make_unique<NullMixer>();
    }
}

// A browser brings its own; elsewhere they record what the game asks of them, and a desktop's
// backups go to the player's downloads folder.
void InstallDeviceServices(bool windowed) {
#ifdef __EMSCRIPTEN__
    // Returns early so that the recorders below do not replace the browser's services; a headless
    // browser run goes on to them.
    if (windowed) {
        InstallWebDeviceServices();
        return;
    }
#endif
    Vibrator::Install(std::make_unique<RecordingVibrator>());
    ScreenWakeLock::Install(std::make_unique<RecordingWakeLock>());
    FullscreenRequest::Install(std::make_unique<RecordingFullscreenRequest>());
    PersistentStorage::Install(std::make_unique<RecordingPersistentStorage>());
    if (windowed) {
        FileExchange::Install(std::make_unique<FolderFileExchange>(
            FolderFileExchange::DownloadsFolder(Device::persistentDirectory())));
    } else {
        FileExchange::Install(std::make_unique<MemoryFileExchange>());
    }
}

} // namespace

void InstallPlatformServices(Application& app, bool windowed, std::unique_ptr<HouseAdOverlay> adOverlay) {
    if (windowed) {
        AudioMixer::Install(OpenSoundDevice());
        SystemShell::Install(std::make_unique<SdlShell>());
    } else {
        AudioMixer::Install(std::make_unique<NullMixer>());
        SystemShell::Install(std::make_unique<QuietShell>());
    }
    AdsService::Install(std::make_unique<HouseAdsService>(std::move(adOverlay)));
    InstallDeviceServices(windowed);
    // Applies the present focus at once, without waiting for a change to be reported.
    AudioMixer::Current().SetMuted(!app.focused());
    // Looks the mixer up at each change instead of capturing it, so a mixer installed later is
    // muted too.
    app.AddFocusListener([](bool focused) { AudioMixer::Current().SetMuted(!focused); });
}

} // namespace engine
