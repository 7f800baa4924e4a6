/*
 * Picks the sound, link and ad services for a windowed or headless run, installs them, and then
 * ties muting to the window's focus.
 */
#include "engine/platform/PlatformServices.h"

#include "engine/app/Application.h"
#include "engine/audio/backend_null_mixer.h"
#include "engine/audio/backend_sdl_mixer.h"
#include "engine/core/Log.h"
#include "engine/platform/HouseAdsService.h"
#include "engine/platform/backend_sdl_shell.h"

#include <stdexcept>

namespace engine {
namespace {

std::unique_ptr<AudioMixer> OpenSoundDevice() {
    try {
        return std::make_unique<SdlMixer>();
    } catch (const std::runtime_error& e) {
        // Only a runtime_error leads to silent play; other exceptions still reach the caller.
        Log::Warning(std::string("audio: playing without sound: ") + e.what());
        return std::make_unique<NullMixer>();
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
    // A null overlay is fine here: the house ad then makes itself a NullAdOverlay.
    AdsService::Install(std::make_unique<HouseAdsService>(std::move(adOverlay)));
    AudioMixer::Current().SetMuted(!app.focused());
    // Looks the mixer up at each change, so one installed later is muted as well.
    app.AddFocusListener([](bool focused) { AudioMixer::Current().SetMuted(!focused); });
}

} // namespace engine
