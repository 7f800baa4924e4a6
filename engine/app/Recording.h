#pragma once

#include "engine/app/Backends.h"
#include "engine/input/InputEvent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A run's seed, launch settings and every frame's length and input, enough to repeat it exactly.
struct Recording {
    struct Frame {
        float seconds = 0.0f;
        std::vector<InputEvent> events;
    };

    // The largest file Load accepts: over 30 hours at 60 frames a second with input in every frame.
    static constexpr uintmax_t kMaximumFileBytes = 256u << 20;

    uint64_t seed = 0;
    std::vector<std::pair<std::string, std::string>> settings;
    std::vector<Frame> frames;

    const std::string* Setting(const std::string& key) const;

    // The file is refused, with the reason in `error`, when it is not a recording of this version,
    // is cut short, fails its checksum, is no file or is larger than kMaximumFileBytes. Save
    // replaces an old file only with a whole new one.
    bool Save(const std::string& path, std::string& error) const;
    static std::optional<Recording> Load(const std::string& path, std::string& error);
    std::vector<uint8_t> Serialize() const;
    static std::optional<Recording> Deserialize(const std::vector<uint8_t>& bytes, std::string& error);
};

// Plays a recording back: its frames' events and lengths, then a quit.
class ReplayPlatform final : public PlatformBackend {
public:
    ReplayPlatform(const Recording& recording, Vec2 screenSize = {1280, 720})
        : recording_(recording), screenSize_(screenSize) {}
    void PollEvents(std::vector<InputEvent>& out) override;
    float NextFrameSeconds(float measuredSeconds, float nominalSeconds) override;
    Vec2 screenSize() const override { return screenSize_; }

private:
    const Recording& recording_;
    Vec2 screenSize_;
    size_t frame_ = 0;
};

} // namespace engine
