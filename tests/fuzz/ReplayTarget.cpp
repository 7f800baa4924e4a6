// A recording replayed headless as the binary's --replay does: its preset, scene, seed and input,
// for at most a few seconds of frames.
#include "FuzzSupport.h"
#include "RecordingInput.h"

#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/Recording.h"
#include "engine/app/StateHash.h"
#include "engine/core/Random.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/PreferencesStore.h"
#include "game/core/Features.h"
#include "game/scenes/AppSettings.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/dev/DevelopmentScenes.h"

#include <string>

namespace {

// Upper bound on the frames of one input: a recording of 4000 frames plays 150, one of 20 plays
// all 20.
constexpr long long kMostFrames = 150;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quorvale::fuzz::PrepareProcess();
    std::string error;
    const std::optional<engine::Recording> recording =
        engine::Recording::Deserialize(quorvale::fuzz::SealedRecording(data, size), error);
    if (!recording) {
        return 0;
    }
    // Setting gives null for a key the recording lacks. A missing preset means release, while a
    // name that ByName does not know ends the input below.
    const std::string* presetName = recording->Setting("preset");
    const auto preset = quorvale::Features::ByName(presetName ? *presetName : "release");
    if (!preset) {
        return 0;
    }
    quorvale::Features::SetActive(**preset);
    engine::Random::SetProcessSeed(recording->seed);
    engine::LaunchOptions& launch = engine::LaunchOptions::Current();
    const std::string* language = recording->Setting("lang");
    // The launch options outlive this input, so the language is assigned in both cases; otherwise
    // a recording without one would run in the language of the input before it.
    launch.language = language ? std::optional<std::string>(*language) : std::nullopt;
    launch.seed = recording->seed;

    engine::PreferencesStore::SetDefaultIntegrityKey(quorvale::AppSettings::kPreferencesIntegrityKey);
    engine::Application app(std::make_unique<engine::ReplayPlatform>(*recording),
                            std::make_unique<engine::NullRenderer>());
    engine::InstallPlatformServices(app, false, nullptr);
    quorvale::RegisterGameScenes(app.scenes());
    // Development scenes exist only outside the release preset, so a release recording that names
    // a scene only they register ends at the Has check.
    if (!quorvale::Features::Get().isRelease) {
        quorvale::RegisterDevelopmentScenes(app.scenes());
    }
    const std::string* scene = recording->Setting("scene");
    const std::string sceneName = scene ? *scene : quorvale::kStartSceneName;
    if (!app.scenes().Has(sceneName)) {
        return 0;
    }
    app.scenes().LoadImmediate(sceneName);
    // The frame count is cast to a signed type so that both arguments of min agree with the limit.
    app.Run(std::min<long long>(static_cast<long long>(recording->frames.size()), kMostFrames));
    // The hash is compared with nothing; it only has to cope with whatever state the replay left
    // behind.
    engine::HashSceneState(app.scenes().active());
    return 0;
}
