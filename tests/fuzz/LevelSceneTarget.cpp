// A level document played in the real level scene, headless, for a few frames.
#include "FuzzSupport.h"

#include "engine/app/Application.h"
#include "engine/app/Backends.h"
#include "game/core/Features.h"
#include "game/scenes/GameScenes.h"

#include <fstream>

namespace {

constexpr int kFrames = 12;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quorvale::fuzz::PrepareProcess();
    // The text is written unparsed, so input that is no level at all gets as far as the scene too.
    const std::string_view text = quorvale::fuzz::AsText(data, size);
    const std::filesystem::path levels = quorvale::fuzz::DataDirectory() / "Levels";
    std::filesystem::create_directories(levels);
    // The unnamed stream closes at the end of this statement, so the whole text is on disk before
    // the scene loads; trunc drops what the previous input left.
    std::ofstream(levels / "GRASSLAND.json", std::ios::binary | std::ios::trunc) << text;

    quorvale::Features::SetActive(quorvale::Features::RELEASE);
    engine::Application app(std::make_unique<engine::NullPlatform>(),
                            std::make_unique<engine::NullRenderer>());
    quorvale::RegisterGameScenes(app.scenes());
    // This holds for a malformed document as well: bad level text may change what is played but
    // may not stop the scene from loading.
    quorvale::fuzz::Require(app.scenes().LoadImmediate(quorvale::kLevelSceneName), "the level scene loads");
    app.Step(kFrames);
    return 0;
}
