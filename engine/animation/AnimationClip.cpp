/*
 * Turns a time inside a clip into a sprite frame index and into property values, and works out how
 * long a clip lasts. The functions rely on keys being in ascending time order.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::array<float, 4> PropertyTrack::Sample(float time) const {
    if (keys.empty()) {
        return {};
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time < keys[i].time) {
            const Key& a = keys[i - 1];
            if (stepped) {
                return a.value;
            }
            const Key& b = keys[i];
            // Here a.time <= time < b.time, so the divisor is positive even when keys share a
            // time. Keys at 1 and 3 sampled at 1.5 give t = 0.25.
            float t = (time - a.time) / (b.time - a.time);
            std::array<float, 4> v{};
            for (size_t c = 0; c < 4; ++c) {
                v[c] = math::Lerp(a.value[c], b.value[c], t);
            }
            return v;
        }
    }
    return keys.back().value;
}

void AnimationClip::ComputeLength() {
    if (length > 0.0f) {
        return;
    }
    // 24 frames at 12 per second give 2 seconds; a last key at 2.5 makes it 2.5.
    float fromFrames = framesPerSecond > 0.0f ? static_cast<float>(frames.size()) / framesPerSecond : 0.0f;
    float fromKeys = 0.0f;
    for (const PropertyTrack& track : tracks) {
        if (!track.keys.empty()) {
            fromKeys = std::max(fromKeys, track.keys.back().time);
        }
    }
    length = std::max(fromFrames, fromKeys);
}

int AnimationClip::FrameAt(float time) const {
    if (frames.empty()) {
        return -1;
    }
    const int last = static_cast<int>(frames.size()) - 1;
    // Clamped before the conversion: a frame rate far beyond the clock (or no number at all) would
    // not fit an int.
    const float position = std::floor(time * framesPerSecond);
    // Negated so that NaN also ends here.
    if (!(position < static_cast<float>(last))) {
        return last;
    }
    return position > 0.0f ? static_cast<int>(position) : 0;
}

} // namespace engine
