// Sound-effect parameter files on any text, synthesised: whatever the file says, the sound is a
// bounded clip.
#include "FuzzSupport.h"

#include "engine/audio/SfxParameters.h"
#include "engine/audio/SfxSynthesizer.h"

#include <cmath>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quorvale::fuzz::PrepareProcess();
    // The problems are collected but not checked: text that Parse complains about must still give
    // parameters that can be synthesised.
    std::vector<std::string> problems;
    const engine::SfxParameters parameters =
        engine::SfxParameters::Parse(quorvale::fuzz::AsText(data, size), problems);
    const std::shared_ptr<engine::AudioClip> clip = engine::SfxSynthesizer::Synthesize("fuzz", parameters);
    quorvale::fuzz::Require(clip != nullptr, "every parameter set gives a clip");
    // Casting the first term makes the whole sum run in double.
    const double seconds = static_cast<double>(parameters.attack) + parameters.sustain + parameters.decay;
    // Only an upper bound, with a partial last sample rounded up: 0.0001 seconds at 44100 Hz is
    // 4.41, so five samples pass and six do not.
    quorvale::fuzz::Require(static_cast<double>(clip->samples().size()) <=
                                std::ceil(seconds * clip->sampleRate()),
                            "a clip is no longer than its envelope");
    return 0;
}
