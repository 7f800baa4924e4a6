/*
 * Turns pattern text into a MusicPattern in two stages. The first walks the lines, applying
 * settings and collecting each channel's tokens. The second finds the longest channel, brings the
 * others to its length and turns tokens into notes; it has to wait because the loop's length is
 * known only after the last line. Problems are added to the caller's list while parsing goes on.
 */
#include "engine/audio/MusicPattern.h"

#include "engine/audio/SettingsText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

namespace engine {
namespace {

constexpr int kMaximumSteps = 4096;

// Takes a letter A to G, an optional # or b and an octave from 0 to 8. A4 gives 12 * 5 + 9 = 69
// and so 440 Hz; C4 gives 60, about 261.6 Hz. Octaves begin at C, so Cb4 is 59, the same as B3.
std::optional<float> NoteFrequency(std::string_view token) {
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (token.size() < 2 || token[0] < 'A' || token[0] > 'G') {
        return std::nullopt;
    }
    int semitone = kSemitones[token[0] - 'A'];
    size_t at = 1;
    if (token[at] == '#' || token[at] == 'b') {
        semitone += token[at] == '#' ? 1 : -1;
        ++at;
    }
    int octave = 0;
    // The number must reach the end of the token: C4x is refused, and so is C#, which has no
    // digits left to read.
    auto [end, error] = std::from_chars(token.data() + at, token.data() + token.size(), octave);
    if (error != std::errc{} || end != token.data() + token.size() || octave < 0 || octave > 8) {
        return std::nullopt;
    }
    const int midi = 12 * (octave + 1) + semitone;
    return static_cast<float>(440.0 * std::exp2((midi - 69) / 12.0));
}

// Each token fills one step, so C4 - - . becomes a single note of three steps starting at step 0.
// A dash after a rest or an unknown token extends nothing.
std::vector<MusicNote> ReadNotes(MusicChannel channel, const std::vector<std::string>& tokens,
                                 std::vector<std::string>& problems, const std::string& name) {
    std::vector<MusicNote> notes;
    // True only after a note was added, which is what makes notes.back() valid below.
    bool holding = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        const int step = static_cast<int>(i);
        if (token == ".") {
            holding = false;
        } else if (token == "-") {
            if (holding) {
                ++notes.back().steps;
            }
        } else if (channel == MusicChannel::Noise && (token == "x" || token == "o")) {
            notes.push_back({step, 1, 0.0f, token == "x" ? MusicNote::Hit::Short : MusicNote::Hit::Long});
            holding = true;
        } else if (auto frequency = channel == MusicChannel::Noise ? std::nullopt : NoteFrequency(token)) {
            notes.push_back({step, 1, *frequency, MusicNote::Hit::None});
            holding = true;
        } else {
            // A pitch on the noise channel ends up here, as does x or o on the other two. Messages
            // count steps from 1.
            problems.push_back(name + ": step " + std::to_string(step + 1) + ": unknown note `" + token +
                               "`");
            holding = false;
        }
    }
    return notes;
}

struct SettingKey {
    const char* key;
    float min;
    float max;
    void (*apply)(MusicPattern&, float);
};

// Settings with whole-number fields drop the fraction, so steps_per_beat 4.7 becomes 4.
constexpr SettingKey kSettings[] = {
    {"tempo", 20.0f, 400.0f, [](MusicPattern& p, float v) { p.tempo = v; }},
    {"steps_per_beat", 1.0f, 16.0f, [](MusicPattern& p, float v) { p.stepsPerBeat = static_cast<int>(v); }},
    {"volume", 0.0f, 1.0f, [](MusicPattern& p, float v) { p.volume = v; }},
    {"square_duty", 0.05f, 0.95f, [](MusicPattern& p, float v) { p.squareDuty = v; }},
    {"square_volume", 0.0f, 1.0f, [](MusicPattern& p, float v) { p.channelVolume[0] = v; }},
    {"triangle_volume", 0.0f, 1.0f, [](MusicPattern& p, float v) { p.channelVolume[1] = v; }},
    {"noise_volume", 0.0f, 1.0f, [](MusicPattern& p, float v) { p.channelVolume[2] = v; }},
    {"seed", 0.0f, 16777216.0f, [](MusicPattern& p, float v) { p.seed = static_cast<uint32_t>(v); }},
};

void ReadSetting(const SettingsText::Line& line, MusicPattern& p, std::vector<std::string>& problems) {
    const std::string where = "line " + std::to_string(line.number) + ": ";
    auto setting = std::find_if(std::begin(kSettings), std::end(kSettings),
                                [&](const SettingKey& k) { return line.key == k.key; });
    if (setting == std::end(kSettings)) {
        problems.push_back(where + "unknown setting `" + line.key + "`");
        return;
    }
    auto number = SettingsText::ToNumber(line.value);
    // A value out of range is refused rather than clamped, so the setting keeps what it had
    // before.
    if (!number || *number < setting->min || *number > setting->max) {
        problems.push_back(where + "`" + line.key + "` needs a number from " + std::to_string(setting->min) +
                           " to " + std::to_string(setting->max));
        return;
    }
    setting->apply(p, *number);
}

} // namespace

MusicPattern MusicPattern::Parse(std::string_view text, std::vector<std::string>& problems) {
    static constexpr const char* kNames[kMusicChannelCount] = {"square", "triangle", "noise"};
    MusicPattern p;
    // Each channel's tokens as written, before the channels are brought to one length.
    std::array<std::vector<std::string>, kMusicChannelCount> channels;
    for (const SettingsText::Line& line : SettingsText::Parse(text, problems)) {
        auto name =
            std::find_if(std::begin(kNames), std::end(kNames), [&](const char* n) { return line.key == n; });
        if (name == std::end(kNames)) {
            ReadSetting(line, p, problems);
            continue;
        }
        std::vector<std::string>& channel = channels[static_cast<size_t>(name - std::begin(kNames))];
        std::istringstream words(line.value);
        for (std::string token; words >> token;) {
            // Bar lines only help the reader and take up no step.
            if (token != "|") {
                channel.push_back(token);
            }
        }
    }

    for (std::vector<std::string>& channel : channels) {
        // Cutting comes before the length is taken, which keeps the loop within kMaximumSteps.
        if (channel.size() > kMaximumSteps) {
            problems.push_back("a channel may hold at most " + std::to_string(kMaximumSteps) + " steps");
            channel.resize(kMaximumSteps);
        }
        p.steps = std::max(p.steps, static_cast<int>(channel.size()));
    }
    for (size_t c = 0; c < kMusicChannelCount; ++c) {
        std::vector<std::string>& tokens = channels[c];
        if (tokens.empty()) {
            continue;
        }
        // A short pattern that fits the loop a whole number of times repeats, as drums usually do.
        const size_t written = tokens.size();
        // In a loop of 16 steps a pattern of 4 is played four times, while one of 6 does not
        // divide it and gets 10 rests. Empty channels were skipped above, so the divisor is not
        // zero.
        if (static_cast<size_t>(p.steps) % written == 0) {
            // The copy is needed because a vector must not insert a range of its own elements into
            // itself.
            const std::vector<std::string> once = tokens;
            while (tokens.size() < static_cast<size_t>(p.steps)) {
                tokens.insert(tokens.end(), once.begin(), once.end());
            }
        } else {
            problems.push_back(std::string(kNames[c]) + ": " + std::to_string(written) +
                               " steps do not divide the loop of " + std::to_string(p.steps) +
                               "; the rest is silent");
            tokens.resize(static_cast<size_t>(p.steps), ".");
        }
        // The index serves as channel number and as place in kNames, so both must keep the order
        // of MusicChannel.
        p.notes[c] = ReadNotes(static_cast<MusicChannel>(c), tokens, problems, kNames[c]);
    }
    return p;
}

} // namespace engine
