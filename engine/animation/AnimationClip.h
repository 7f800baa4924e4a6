#pragma once

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

// Keys of one property on the animator's object or on a named child ("Arm/Hand"). Values have one
// (float or bool), two (vector) or four (colour) components.
struct PropertyTrack {
    struct Key {
        float time = 0.0f;
        std::array<float, 4> value{};
    };
    std::string path;
    std::string property;
    int components = 1;
    // Holds each key until the next instead of blending; always so for "collider.enabled".
    bool stepped = false;
    std::vector<Key> keys;

    std::array<float, 4> Sample(float time) const;
};

// Sprite frames at a fixed rate plus property tracks.
struct AnimationClip {
    std::string name;
    // Object that shows the frames, relative to the animator's object; empty for the object itself.
    std::string spritePath;
    std::vector<Sprite> frames;
    float framesPerSecond = 12.0f;
    std::vector<PropertyTrack> tracks;
    float length = 0.0f;

    // Length from the frames and the last key, unless a length was given.
    void ComputeLength();
    // Index of the frame shown at a time inside the clip; -1 without frames.
    int FrameAt(float time) const;
};

} // namespace engine
