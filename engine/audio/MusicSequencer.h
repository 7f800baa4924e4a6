#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicPattern.h"

#include <string>

namespace engine {

// Renders a pattern into a clip of exactly its loop length. Notes that ring past the end carry on
// at the start, so the clip loops without a gap or a click.
class MusicSequencer {
public:
    static std::shared_ptr<AudioClip> Render(std::string name, const MusicPattern& pattern);
    // Samples per step at the pattern's tempo; the loop is a whole number of steps.
    static int SamplesPerStep(const MusicPattern& pattern);
};

} // namespace engine
