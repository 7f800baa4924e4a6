// Writes the seed inputs that come from the game's own writers, with the real code: store files
// after a few player actions, and recordings of short runs with input. `fuzz_write_seeds CORPUS_DIR`
#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/Recording.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/PreferencesStore.h"
#include "game/core/Features.h"
#include "game/persistence/UserData.h"
#include "game/scenes/AppSettings.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/dev/DevelopmentScenes.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Each step is one player action; the main file after it is a seed, and so is the main file with
// its backup behind the separator the store target splits at.
void WriteStoreSeeds(const fs::path& out, const fs::path& scratch) {
    using quorvale::HeroId;
    using quorvale::MapId;
    using quorvale::UpgradeId;
    const fs::path file = scratch / engine::PreferencesStore::kFileName;
    engine::PreferencesStore store(file, quorvale::AppSettings::kPreferencesIntegrityKey);
    auto user = quorvale::UserData::Create(&store);
    // The actions run in this order on one user and one store, so each seed holds the progress of
    // all the actions before it as well.
    const std::vector<std::function<void()>> actions = {
        [&] { user->SaveFirstStart(false); },
        [&] { user->ModifyCoinAmount(250000); },
        [&] { user->UnlockHero(HeroId::SKYE); },
        [&] { user->UnlockMap(MapId::TEST); },
        [&] { user->SetSelectedHero(HeroId::SKYE); },
        [&] { user->SaveUpgradeLevel(HeroId::SKYE, UpgradeId::MAX_HEALTH, 3); },
        [&] { user->IncreaseHeroXP(HeroId::SKYE, 450); },
        [&] { user->UpdateMapScore(MapId::GRASSLAND, 1730); },
        [&] { user->SetSwapControls(true); },
    };
    for (size_t i = 0; i < actions.size(); ++i) {
        actions[i]();
        // Read back from disk rather than from the user, so the seed is exactly the bytes the
        // store wrote.
        const std::string main = ReadFile(file);
        WriteFile(out / ("action_" + std::to_string(i) + ".dat"), main);
        const fs::path backup = engine::AtomicFile::BackupPath(file);
        // A backup seed is written only when a backup file is there after the action.
        if (fs::exists(backup)) {
            // The store target splits at the first separator it finds and takes the rest as the
            // backup, so this text has to equal its kBackupSeparator byte for byte.
            WriteFile(out / ("action_" + std::to_string(i) + "_with_backup.dat"),
                      main + "\n--- backup ---\n" + ReadFile(backup));
        }
    }
}

// Input for one frame of a recorded run.
using Input = std::function<void(int frame)>;

// A touch, a drag, keys and a resize, as a player in any scene might give them.
void PlayerInput(int frame) {
    using engine::InputEvent;
    // The offset grows by 8 each frame within a cycle of 30: frame 6 gives 48 and puts the touch
    // at x 248, frame 24 gives 192 and puts it at 392.
    const float along = static_cast<float>(frame % 30) * 8.0f;
    // In each cycle the finger and W go down at frame 5, the finger and the mouse move in frames 6
    // to 24, and both finger and W lift at frame 25. A run of 90 frames repeats this three times,
    // one of 60 twice.
    if (frame % 30 == 5) {
        engine::Input::Inject(InputEvent::Touch(InputEvent::Type::TouchDown, 1, {200.0f, 200.0f}));
        engine::Input::Inject(InputEvent::KeyDownEvent(engine::Key::W));
    } else if (frame % 30 > 5 && frame % 30 < 25) {
        engine::Input::Inject(InputEvent::Touch(InputEvent::Type::TouchMove, 1, {200.0f + along, 200.0f}));
        engine::Input::Inject(InputEvent::Mouse(InputEvent::Type::MouseMove, {1000.0f, 100.0f + along}));
    } else if (frame % 30 == 25) {
        engine::Input::Inject(InputEvent::Touch(InputEvent::Type::TouchUp, 1, {360.0f, 200.0f}));
        engine::Input::Inject(InputEvent::KeyUpEvent(engine::Key::W));
        engine::Input::Inject(InputEvent::Mouse(InputEvent::Type::MouseDown, {1150.0f, 150.0f}));
        engine::Input::Inject(InputEvent::Mouse(InputEvent::Type::MouseUp, {1150.0f, 150.0f}));
        engine::Input::Inject(InputEvent::KeyDownEvent(engine::Key::Space));
    } else if (frame == 40) {
        InputEvent resize{InputEvent::Type::Resize};
        resize.amount = {960.0f, 540.0f};
        engine::Input::Inject(resize);
        engine::Input::Inject(InputEvent::Stick(0, {0.5f, -0.5f}));
    }
}

// The level editor's keys and buttons: paint, place, save, clear, save again and reload. Replayed,
// none of it may reach a file.
void EditorInput(int frame) {
    using engine::InputEvent;
    using engine::Key;
    const auto press = [](Key key) { engine::Input::Inject(InputEvent::KeyDownEvent(key)); };
    const auto lift = [](Key key) { engine::Input::Inject(InputEvent::KeyUpEvent(key)); };
    const engine::Vec2 cell{700.0f, 300.0f};
    // Each key or button is held for at least one frame, and where one control follows another in
    // the same frame, the old one is lifted first. The last key lifts at frame 26, so a run of 40
    // frames ends with 13 frames without input.
    switch (frame) {
    case 5:
        press(Key::PageUp);
        break;
    case 6:
        lift(Key::PageUp);
        engine::Input::Inject(
            InputEvent::Mouse(InputEvent::Type::MouseDown, cell, engine::MouseButton::Right));
        break;
    case 8:
        engine::Input::Inject(InputEvent::Mouse(InputEvent::Type::MouseUp, cell, engine::MouseButton::Right));
        engine::Input::Inject(
            InputEvent::Mouse(InputEvent::Type::MouseDown, cell, engine::MouseButton::Middle));
        break;
    case 10:
        engine::Input::Inject(
            InputEvent::Mouse(InputEvent::Type::MouseUp, cell, engine::MouseButton::Middle));
        press(Key::Up);
        break;
    case 20:
        lift(Key::Up);
        press(Key::C);
        break;
    case 22:
        lift(Key::C);
        press(Key::Up);
        break;
    case 24:
        lift(Key::Up);
        press(Key::Down);
        break;
    case 26:
        lift(Key::Down);
        break;
    default:
        break;
    }
}

// The pointer of a damaged or made-up recording, far beyond every cell, with every button held.
void FarPointerInput(int frame) {
    using engine::InputEvent;
    // Both coordinates lie outside the range of a 64-bit integer, which ends near 9.2e18, so no
    // cell index computed from them by a plain conversion could fit.
    const engine::Vec2 far{3.7e19f, -3.7e19f};
    // The first five frames are quiet. The buttons go down together at frame 5 and are never
    // released, so every later move is a drag with all three held.
    if (frame == 5) {
        for (engine::MouseButton button :
             {engine::MouseButton::Left, engine::MouseButton::Right, engine::MouseButton::Middle}) {
            engine::Input::Inject(InputEvent::Mouse(InputEvent::Type::MouseDown, far, button));
        }
    } else if (frame > 5) {
        engine::Input::Inject(InputEvent::Mouse(InputEvent::Type::MouseMove, far));
    }
}

// A run of a scene with the given input, recorded as the binary records.
void WriteRecording(const fs::path& path, const std::string& preset, const std::string& scene, int frames,
                    const Input& input = PlayerInput) {
    // Set before the scenes are registered, because the check for development scenes below reads
    // the active features. The lookup is dereferenced at once, so the preset has to be a name it
    // knows.
    quorvale::Features::SetActive(**quorvale::Features::ByName(preset));
    constexpr uint64_t kSeed = 7;
    // The process is seeded before the application exists, and the same seed goes into the
    // recording, so that a replay can start from the same random numbers.
    engine::Random::SetProcessSeed(kSeed);
    engine::Recording recording;
    recording.seed = kSeed;
    recording.settings = {{"preset", preset}, {"scene", scene}};
    // The application is declared after the recording and so destroyed before it, which keeps the
    // reference held by the frame observer valid for as long as the application lives.
    engine::Application app(std::make_unique<engine::NullPlatform>(),
                            std::make_unique<engine::NullRenderer>());
    engine::InstallPlatformServices(app, false, nullptr);
    quorvale::RegisterGameScenes(app.scenes());
    if (!quorvale::Features::Get().isRelease) {
        quorvale::RegisterDevelopmentScenes(app.scenes());
    }
    // The observer is in place before the scene loads and the first step runs. It stores the frame
    // time together with the events, since both are needed to play a frame again.
    app.SetFrameObserver([&recording](float seconds, const std::vector<engine::InputEvent>& events) {
        recording.frames.push_back({seconds, events});
    });
    app.scenes().LoadImmediate(scene);
    for (int frame = 0; frame < frames; ++frame) {
        // The input is injected before the step, so its events are already waiting when the frame
        // runs.
        input(frame);
        app.Step(1);
    }
    std::string error;
    if (!recording.Save(path.string(), error)) {
        std::fprintf(stderr, "fuzz_write_seeds: %s\n", error.c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    const fs::path corpus = argv[1];
    const fs::path scratch = fs::temp_directory_path() / "quorvale-fuzz-seeds";
    // The scratch directory has a fixed name, so leftovers of an earlier run are cleared first.
    // Otherwise the store would start from old progress and the seeds would differ from run to
    // run.
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    // These options are process-wide and are set before any store or application is made, so that
    // player data goes to the scratch directory.
    engine::LaunchOptions::Current().dataDirectory = scratch.string();
    engine::LaunchOptions::Current().writesOnlyItsStore = true;
    engine::PreferencesStore::SetDefaultIntegrityKey(quorvale::AppSettings::kPreferencesIntegrityKey);

    fs::create_directories(corpus / "preferences_store");
    WriteStoreSeeds(corpus / "preferences_store", scratch / "store");
    // Both targets get the same two runs, each recorded afresh for its own directory: a release
    // run of 90 frames and a debug run of 60.
    for (const char* target : {"recording", "replay"}) {
        fs::create_directories(corpus / target);
        WriteRecording(corpus / target / "level_release.rec", "release", "Level", 90);
        WriteRecording(corpus / target / "arena_debug.rec", "debug", "Arena", 60);
    }
    // The editor runs use the debug preset, under which WriteRecording also registers the
    // development scenes. They go only to the replay corpus.
    for (const char* scene : {"Level", "Arena", "HeroShowcase"}) {
        WriteRecording(corpus / "replay" / (std::string("editor_save_") + scene + ".rec"), "debug", scene, 40,
                       EditorInput);
    }
    WriteRecording(corpus / "replay" / "editor_far_pointer.rec", "debug", "Level", 12, FarPointerInput);
    fs::remove_all(scratch);
    return 0;
}
