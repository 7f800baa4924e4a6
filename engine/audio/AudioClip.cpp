/*
 * Holds a named block of samples and builds one from a text file: LoadAsset picks the parser and
 * renderer by extension, then logs what the parser complained about.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/MusicSequencer.h"
#include "engine/audio/SfxSynthesizer.h"
#include "engine/core/Log.h"

#include <atomic>
#include <fstream>
#include <sstream>

namespace engine {
namespace {
std::atomic<uint64_t> gNextClipId{1};
} // namespace

// A rate of zero or less becomes kSampleRate, which keeps length() from dividing by zero.
AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)),
      sampleRate_(sampleRate > 0 ? sampleRate : kSampleRate), id_(gNextClipId++) {}

std::shared_ptr<AudioClip> AudioClip::LoadAsset(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    if (extension != ".sfx" && extension != ".music") {
        Log::Warning("audio: " + file.string() + " is neither a .sfx nor a .music file");
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Copying through rdbuf() leaves the state of the file stream alone, so this catches a file
    // that did not open. An empty file passes and is parsed as empty text.
    if (!in) {
        Log::Warning("audio: cannot read " + file.string());
        return nullptr;
    }
    std::vector<std::string> problems;
    const std::string name = file.stem().string();
    std::shared_ptr<AudioClip> clip =
        extension == ".sfx" ? SfxSynthesizer::Synthesize(name, SfxParameters::Parse(text.str(), problems))
                            : MusicSequencer::Render(name, MusicPattern::Parse(text.str(), problems));
    for (const std::string& problem : problems) {
        Log::Warning("audio: " + file.string() + ": " + problem);
    }
    return clip;
}

} // namespace engine
