// Music pattern files on any text, rendered: whatever the file says, the loop is a whole number
// of steps.
#include "FuzzSupport.h"

#include "engine/audio/MusicPattern.h"
#include "engine/audio/MusicSequencer.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quorvale::fuzz::PrepareProcess();
    std::vector<std::string> problems;
    const engine::MusicPattern pattern =
        engine::MusicPattern::Parse(quorvale::fuzz::AsText(data, size), problems);
    const std::shared_ptr<engine::AudioClip> clip = engine::MusicSequencer::Render("fuzz", pattern);
    quorvale::fuzz::Require(clip != nullptr, "every pattern gives a clip");
    quorvale::fuzz::Require(clip->samples().size() ==
                                static_cast<size_t>(pattern.steps) *
                                    static_cast<size_t>(engine::MusicSequencer::SamplesPerStep(pattern)),
                            "the loop is a whole number of steps");
    return 0;
}
