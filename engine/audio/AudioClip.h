#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound as mono 16-bit PCM. Clips are shared: a voice that plays one keeps it alive.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate = kSampleRate);

    // Loading by asset path through Resources ("Sounds/hit", "Music/menu"): a .sfx parameter file
    // is synthesised and a .music pattern file sequenced, once, at load. Problems in the file are
    // logged as warnings; what can be read still makes a clip.
    static constexpr const char* kAssetExtension = "";
    static std::shared_ptr<AudioClip> LoadAsset(const std::filesystem::path& file);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<int16_t>& samples() const { return samples_; }
    // Length in seconds.
    double length() const { return static_cast<double>(samples_.size()) / sampleRate_; }
    // Unique for the life of the process, so that backends can cache their own copy of the data.
    uint64_t id() const { return id_; }

private:
    std::string name_;
    std::vector<int16_t> samples_;
    int sampleRate_;
    uint64_t id_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
