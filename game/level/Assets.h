#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace quorvale {

// Base of a scene's asset holder: the scene sets its fields, Load() prepares what is derived from
// them once.
class Assets : public engine::Component {
public:
    bool loaded = false;

    // Textures first, then sounds; later calls do nothing.
    void Load();
    // A new source on the holder's own object, playing `clip`.
    engine::AudioSource& AddAudioSource(engine::AudioClipPtr clip);

protected:
    virtual void GenerateTextures() = 0;
    virtual void PrepareSounds() = 0;
};

} // namespace quorvale
