// A level document played in the real level scene, headless, for a few frames.
#include "FuzzSupport.h"

#include "engine/app/Application.h"
#include "engine/app/Backends.h"
#include "game/core/Features.h"
#include "game/level/LevelDocument.h"
#include "game/scenes/GameScenes.h"

#include <cstdlib>
#include <fstream>

namespace {

constexpr int kFrames = 12;
// Larger levels allocate without a limit until the reader bounds their size; such inputs are kept
// under known/ and skipped here so the search goes on past them.
constexpr long long kCellsTheSceneIsFuzzedWith = 1 << 20;

bool TooLargeForNow(std::string_view text) {
    const auto level = quorvale::LevelDocument::Read(text, "fuzz.json");
    return level && std::llabs(level->width) * std::llabs(level->height) > kCellsTheSceneIsFuzzedWith;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quorvale::fuzz::PrepareProcess();
    const std::string_view text = quorvale::fuzz::AsText(data, size);
    if (TooLargeForNow(text)) {
        return 0;
    }
    const std::filesystem::path levels = quorvale::fuzz::DataDirectory() / "Levels";
    std::filesystem::create_directories(levels);
    std::ofstream(levels / "GRASSLAND.json", std::ios::binary | std::ios::trunc) << text;

    quorvale::Features::SetActive(quorvale::Features::RELEASE);
    engine::Application app(std::make_unique<engine::NullPlatform>(),
                            std::make_unique<engine::NullRenderer>());
    quorvale::RegisterGameScenes(app.scenes());
    quorvale::fuzz::Require(app.scenes().LoadImmediate(quorvale::kLevelSceneName), "the level scene loads");
    app.Step(kFrames);
    return 0;
}
