#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/SfxParameters.h"

#include <string>

namespace engine {

// Turns sound-effect parameters into a clip. The same parameters always give the same samples:
// the noise comes from a generator seeded by the parameters' own seed.
class SfxSynthesizer {
public:
    static std::shared_ptr<AudioClip> Synthesize(std::string name, const SfxParameters& parameters);
};

} // namespace engine
