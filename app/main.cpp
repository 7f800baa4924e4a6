/*
 * Runs the game from its command line: main parses the arguments and Run carries the run through
 * to an exit status. Run first takes over a replay's settings, then sets the preset, the seed and
 * the launch options, and only then builds the platform and the renderer that it hands to the
 * application. With the scenes registered it loads one, runs the frames and writes the screenshot
 * and the recording. The settings a recording stores near the end of Run are those a replay reads
 * at its start, so both places must change together.
 */
#include "CommandLine.h"
#include "FileChecks.h"
#include "FreshDataDirectory.h"
#include "ProcessClock.h"

#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/Recording.h"
#include "engine/app/StateHash.h"
#include "engine/app/StopSignals.h"
#include "engine/app/backend_sdl_window.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/render/backend_sdl_renderers.h"
#include "game/bot/BotPlatform.h"
#include "game/core/Features.h"
#include "game/core/HeroId.h"
#include "game/pathfinding/PathfindingEngine.h"
#include "game/persistence/UserData.h"
#include "game/scenes/AppSettings.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/dev/DevelopmentScenes.h"
#include "game/shop/HouseAdPromoOverlay.h"

#ifdef __EMSCRIPTEN__
#include "WebDevelopmentHook.h"
#endif

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// 1 is for a run that could not start or failed, 2 for a command line that cannot be used. A run
// ended by a caught signal has a status of its own, worked out at the end of Run.
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// Gives back the exit status, so a caller can report and leave in one return statement.
int UsageError(const std::string& message) {
    std::fprintf(stderr, "quorvale: %s\n%s", message.c_str(), quorvale::Usage().c_str());
    return kExitUsage;
}

uint64_t FreshSeed() {
    std::random_device device;
    auto ticks = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // One draw fills the upper 32 bits and another the lower. The standard lets random_device
    // repeat its sequence from run to run, and the clock's ticks still tell such runs apart.
    return (static_cast<uint64_t>(device()) << 32) ^ device() ^ ticks;
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& n : names) {
        joined += (joined.empty() ? "" : ", ") + n;
    }
    return joined;
}

// As --safe-area reads them.
std::string FormatInsets(const engine::ScreenInsets& insets) {
    std::string text;
    for (float edge : {insets.left, insets.top, insets.right, insets.bottom}) {
        if (!text.empty()) {
            text += ',';
        }
        // Rounding to a whole number matters because ParseInsets takes no fraction: std::to_string
        // of the float 12 would give "12.000000", which a replay would refuse.
        text += std::to_string(std::lround(edge));
    }
    return text;
}

// Refuses, with one line, a run that could not use the files it was given, before it starts.
bool FilesAreUsable(const quorvale::CommandLine& cl) {
    // Returns false so that each check can pass the refusal straight on.
    auto refuse = [](const std::string& what, const std::string& why) {
        std::fprintf(stderr, "quorvale: cannot %s: %s\n", what.c_str(), why.c_str());
        return false;
    };
    if (cl.dataDirectory) {
        // The check also creates a missing directory, and that stays even if a later check refuses
        // the run.
        if (auto why = quorvale::WhyNoDataDirectory(*cl.dataDirectory)) {
            return refuse("use " + *cl.dataDirectory + " as the data directory", *why);
        }
    }
    if (cl.record) {
        if (auto why = quorvale::WhyUnwritable(*cl.record)) {
            return refuse("write the recording " + *cl.record, *why);
        }
    }
    if (cl.screenshot) {
        if (auto why = quorvale::WhyUnwritable(*cl.screenshot)) {
            return refuse("write the screenshot " + *cl.screenshot, *why);
        }
    }
    return true;
}

// `cl` is taken by value because a replay overwrites many of its fields, and the code after that
// reads the merged result without asking where a setting came from.
int Run(quorvale::CommandLine cl) {
    std::optional<engine::Recording> replay;
    if (cl.replay) {
        std::string error;
        replay = engine::Recording::Load(*cl.replay, error);
        if (!replay) {
            std::fprintf(stderr, "quorvale: cannot replay %s\n", error.c_str());
            return kExitFailure;
        }
        // A key the recording lacks leaves the field empty, as the parser has already refused
        // these options next to --replay. The defaults further down then apply.
        auto take = [&](const char* key, std::optional<std::string>& into) {
            if (const std::string* v = replay->Setting(key)) {
                into = *v;
            }
        };
        take("preset", cl.preset);
        take("scene", cl.scene);
        take("lang", cl.language);
        take("hero", cl.hero);
        // The layout, and so where every recorded touch lands, follows the recording's screen.
        std::vector<std::string> screen;
        // The recorded screen is turned back into arguments, such as "--size" and "1280x720", so
        // that the parser applies the same ranges and messages as it does to typed ones.
        for (const char* key : {"size", "safe-area"}) {
            if (const std::string* v = replay->Setting(key)) {
                screen.insert(screen.end(), {std::string("--") + key, *v});
            }
        }
        const auto recorded = quorvale::ParseCommandLine(screen, error);
        if (!recorded) {
            std::fprintf(stderr, "quorvale: cannot replay %s: %s\n", cl.replay->c_str(), error.c_str());
            return kExitFailure;
        }
        cl.width = recorded->width;
        cl.height = recorded->height;
        cl.safeArea = recorded->safeArea;
        cl.seed = replay->seed;
        cl.headless = true;
        // The recording holds one entry for each observed frame, so their number is the length of
        // the replay.
        cl.frames = static_cast<long long>(replay->frames.size());
    }

    auto preset = quorvale::Features::ByName(cl.preset.value_or("release"));
    if (!preset) {
        return UsageError("unknown preset in the recording: " + *cl.preset);
    }
    quorvale::Features::SetActive(**preset);
    if (!FilesAreUsable(cl)) {
        return kExitFailure;
    }
    // The preset is settled only now, since a replay may have brought its own. That is why the
    // parser leaves this check and the two like it to Run.
    if (cl.hero && quorvale::Features::Get().isRelease) {
        return UsageError("--hero is for the development presets");
    }
    if (cl.bot && quorvale::Features::Get().isRelease) {
        return UsageError("--bot is for the development presets");
    }
    if (cl.wave) {
        if (quorvale::Features::Get().isRelease) {
            return UsageError("--wave is for the development presets");
        }
        // The wave goes into a copy, so the preset found by name keeps its own first wave. The
        // copy is static and lasts until the process ends.
        static quorvale::Features fromWave = **preset;
        fromWave.initialWave = *cl.wave;
        quorvale::Features::SetActive(fromWave);
    }

    // A recording and its replay start from the same empty store, never from the player's, and so
    // does the scripted player unless it is given one.
    std::optional<quorvale::FreshDataDirectory> freshData;
    if (cl.record || replay || (cl.bot && !cl.dataDirectory)) {
        try {
            freshData.emplace();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "quorvale: %s\n", e.what());
            return kExitFailure;
        }
    }

    // The seed is kept in a variable because the random numbers, the launch options and the
    // recording must all get the same one, above all when it was drawn afresh.
    const uint64_t seed = cl.seed.value_or(FreshSeed());
    engine::Random::SetProcessSeed(seed);
    engine::LaunchOptions& launch = engine::LaunchOptions::Current();
    launch.language = cl.language;
    // The two sources never compete: the parser refuses --data-dir with --record or --replay, and
    // the bot gets a fresh directory only when none was named.
    launch.dataDirectory = freshData ? std::optional<std::string>(freshData->path()) : cl.dataDirectory;
    launch.development = !(*preset)->isRelease;
    // A run that must repeat, or that a script plays, changes no level or asset on the way.
    launch.writesOnlyItsStore = cl.record || replay || cl.bot;
    launch.seed = seed;
    launch.safeArea = cl.safeArea;

    const engine::Vec2 size{static_cast<float>(cl.width), static_cast<float>(cl.height)};
    std::unique_ptr<engine::PlatformBackend> platform;
    std::unique_ptr<engine::RenderBackend> renderer;
    if (replay || cl.headless) {
        if (replay) {
            platform = std::make_unique<engine::ReplayPlatform>(*replay, size);
        } else {
            engine::StopSignals::Catch();
            platform = std::make_unique<engine::NullPlatform>(size);
        }
        // Only the last frame is drawn, the one the screenshot shows.
        try {
            // The first arm is converted to the base type by hand because two unique_ptrs to
            // different renderers have no common type for the conditional operator.
            renderer = cl.screenshot ? std::unique_ptr<engine::RenderBackend>(
                                           std::make_unique<engine::SdlSoftwareRenderer>(size))
                                     : std::make_unique<engine::NullRenderer>();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "quorvale: %s\n", e.what());
            return kExitFailure;
        }
    } else {
        try {
            // The window keeps its own type until the renderer has been built from it. Moving the
            // pointer into `platform` changes the owner and not the object's address, so a
            // reference to the window stays good.
            auto window = std::make_unique<engine::SdlWindowPlatform>("Quorvale", cl.width, cl.height);
            renderer = std::make_unique<engine::SdlWindowRenderer>(*window);
            platform = std::move(window);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "quorvale: %s (try --headless --frames N)\n", e.what());
            return kExitFailure;
        }
    }

    // The scripted player sits between the platform and the game and touches the screen.
    std::optional<quorvale::bot::LogWatch> botLog;
    std::optional<quorvale::bot::ScriptedPlayer> bot;
    if (cl.bot) {
        botLog.emplace();
        // Without --bot-seed the bot's seed is 1 in every run, whereas the game's own seed is
        // fresh unless --seed is given. Repeating a bot run therefore takes --seed as well.
        bot.emplace(cl.botSeed.value_or(1), !cl.headless);
        // The wrapper takes over whichever platform was chosen above, so the bot plays with a
        // window or without one. A replay never gets here with a bot, as the parser refuses the
        // pair.
        platform = std::make_unique<quorvale::bot::BotPlatform>(std::move(platform), *bot, *botLog);
        // The same seeds make the same run only when path answers come at fixed steps.
        quorvale::PathfindingEngine::SetAnswersInline(true);
    }

    // Set before UserData is first used below and before the application exists.
    engine::PreferencesStore::SetDefaultIntegrityKey(quorvale::AppSettings::kPreferencesIntegrityKey);
    if (cl.hero) {
        quorvale::UserData::Get().SaveSelectedHero(*quorvale::ParseHeroId(*cl.hero));
    }
    // In the browser the frames run after this function's stack is unwound, so the application
    // must not live on it; it lasts as long as the page.
    auto ownedApp = std::make_unique<engine::Application>(std::move(platform), std::move(renderer));
    // release() gives up ownership without destroying the object, so this reference stays valid on
    // every platform.
    engine::Application& app = *ownedApp;
#ifdef __EMSCRIPTEN__
    ownedApp.release();
#endif
    const bool windowed = !cl.headless && !replay;
    // Drawing in software costs far more than the frame; nobody sees a frame but the screenshot's.
    app.SetDrawsEveryFrame(windowed);
    // Without a screen nobody can tap the promo's close button; the default overlay closes by itself.
    std::unique_ptr<engine::HouseAdOverlay> adOverlay;
    if (windowed) {
        adOverlay = std::make_unique<quorvale::HouseAdPromoOverlay>();
    }
    engine::InstallPlatformServices(app, windowed, std::move(adOverlay));
    quorvale::RegisterGameScenes(app.scenes());
    // A replay must meet every path answer at the step its recording met it.
    if (cl.record || replay) {
        quorvale::PathfindingEngine::SetAnswersInline(true);
    }
    if (!quorvale::Features::Get().isRelease) {
        quorvale::RegisterDevelopmentScenes(app.scenes());
    }
#ifdef __EMSCRIPTEN__
    quorvale::InstallWebDevelopmentHook(app);
#endif
    const std::string sceneName = cl.scene.value_or(quorvale::kStartSceneName);
    // Development scenes are not registered under the release preset, so Has() is false for them.
    // This check has to come before the next one, which would call such a scene unknown.
    if (!app.scenes().Has(sceneName) && quorvale::IsDevelopmentScene(sceneName)) {
        return UsageError("the scene " + sceneName + " needs a development preset (--preset debug)");
    }
    if (!app.scenes().Has(sceneName)) {
        return UsageError("unknown scene: " + sceneName +
                          " (scenes: " + JoinNames(app.scenes().SceneNames()) + ")");
    }

    engine::Recording recording;
    if (cl.record) {
        recording.seed = seed;
        // The keys must match those read at the start of Run. The scene is stored under its final
        // name, so a replay does not depend on what the start scene is by then.
        recording.settings = {{"preset", cl.preset.value_or("release")}, {"scene", sceneName}};
        if (cl.language) {
            recording.settings.emplace_back("lang", *cl.language);
        }
        if (cl.hero) {
            recording.settings.emplace_back("hero", *cl.hero);
        }
        recording.settings.emplace_back("size", std::to_string(cl.width) + "x" + std::to_string(cl.height));
        // Insets of zero are left out; the replay then gets the same zeros from the parser's
        // defaults.
        if (cl.safeArea != engine::ScreenInsets{}) {
            recording.settings.emplace_back("safe-area", FormatInsets(cl.safeArea));
        }
        // The observer holds `recording` by reference and is set before the first frame runs, so
        // the recording begins with that frame. The frames stay in memory until Save is called
        // after the run.
        app.SetFrameObserver([&recording](float seconds, const std::vector<engine::InputEvent>& events) {
            recording.frames.push_back({seconds, events});
        });
    }

    app.scenes().LoadImmediate(sceneName);
    if (cl.startupTime) {
        // The first frame is the last of its own run, so it is drawn even without a window.
        app.Run(1);
        if (auto seconds = quorvale::SecondsSinceProcessStart()) {
            std::printf("first frame: %.0f ms after the process started\n", *seconds * 1000.0);
        } else {
            std::printf("first frame: the system does not tell when the process started\n");
        }
        // The rest of the run may be long, and a piped stdout would otherwise hold the line back
        // until its buffer fills or the process ends.
        std::fflush(stdout);
        // The first frame counts towards the total: --frames 100 leaves 99. With --frames 1
        // nothing is left, and the subtraction would give 0, the value passed when no count was
        // given, so that case is kept out.
        if (cl.frames != 1) {
            app.Run(cl.frames > 0 ? cl.frames - 1 : 0);
        }
    } else {
        app.Run(cl.frames);
    }

    // From here on a failure is noted and the remaining steps still run, so a screenshot that
    // could not be written does not cost the recording.
    int status = 0;
    if (cl.screenshot && !app.renderer().SaveScreenshot(*cl.screenshot)) {
        std::fprintf(stderr, "quorvale: could not write the screenshot %s\n", cl.screenshot->c_str());
        status = kExitFailure;
    }
    if (cl.record) {
        std::string error;
        if (!recording.Save(*cl.record, error)) {
            std::fprintf(stderr, "quorvale: %s\n", error.c_str());
            status = kExitFailure;
        }
    }
    if (bot && bot->failed()) {
        std::fprintf(stderr, "quorvale: the bot stopped: %s\n", bot->failure().c_str());
        status = kExitFailure;
    }
    // A failure noted above wins over the signal. Otherwise the status follows the shell's custom
    // of 128 plus the signal's number, so SIGTERM, 15, gives 143.
    if (const int signal = engine::StopSignals::caught(); signal != 0 && status == 0) {
        status = 128 + signal;
    }
    // A recording run tells the state its replay must end in.
    if (replay || cl.record) {
        std::string hex;
        engine::HashSceneState(app.scenes().active(), &hex);
        std::printf("state hash: %s\n", hex.c_str());
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    // Starts as true because the parser clears it only for a repeated option. There the message
    // says enough, and the usage text would bury it.
    bool showUsage = true;
    auto cl = quorvale::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error, &showUsage);
    if (!cl && !showUsage) {
        std::fprintf(stderr, "quorvale: %s\n", error.c_str());
        return kExitUsage;
    }
    if (!cl) {
        return UsageError(error);
    }
    if (cl->help) {
        // Asked for, the usage goes to stdout with status 0; after an error it goes to stderr with
        // status 2.
        std::printf("%s", quorvale::Usage().c_str());
        return 0;
    }
    return Run(*cl);
}
