/*
 * Turns a run's seed, settings and frames into bytes and back, and plays the frames to the engine
 * as a platform. Saving goes through Serialize, which writes the fields in a fixed order and
 * closes with a checksum; loading reads the file whole and gives it to Deserialize, which expects
 * that same order, so the two must change together and with the version number. Counts and lengths
 * found in a file are checked before memory is sized by them.
 */
#include "engine/app/Recording.h"

#include "engine/core/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

constexpr char kMagic[8] = {'Q', 'V', 'R', 'E', 'C', 'O', 'R', 'D'};
constexpr uint32_t kVersion = 1;
constexpr uint32_t kMaxStringLength = 4096;
constexpr uint32_t kMaxSettings = 256;
constexpr uint32_t kMaxEventsPerFrame = 100000;

uint64_t Fnv1a(const uint8_t* data, size_t size) {
    uint64_t h = 0xCBF29CE484222325ULL;
    for (size_t i = 0; i < size; ++i) {
        h ^= data[i];
        h *= 0x100000001B3ULL;
    }
    return h;
}

class Writer {
public:
    std::vector<uint8_t> bytes;
    // Copies the raw memory of the value, so the file has the host's byte order and the width of
    // the argument's type. That is why Serialize casts sizes and enums to fixed widths first.
    template <class T> void Put(T value) {
        uint8_t raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        bytes.insert(bytes.end(), raw, raw + sizeof(T));
    }
    void PutString(const std::string& s) {
        Put(static_cast<uint32_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
};

// A cursor over bytes it does not own. pos_ moves on only after a check that enough bytes are
// left, so size_ - pos_ cannot wrap below zero.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    template <class T> bool Get(T& value) {
        if (size_ - pos_ < sizeof(T)) {
            return false;
        }
        std::memcpy(&value, data_ + pos_, sizeof(T));
        pos_ += sizeof(T);
        return true;
    }
    bool GetString(std::string& s) {
        uint32_t length = 0;
        // The length is tested before the copy. When it is refused, its own four bytes are already
        // consumed, so the caller has to give up rather than read on.
        if (!Get(length) || length > kMaxStringLength || size_ - pos_ < length) {
            return false;
        }
        s.assign(reinterpret_cast<const char*>(data_ + pos_), length);
        pos_ += length;
        return true;
    }
    size_t remaining() const { return size_ - pos_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// One event takes 28 bytes in the file. This must match what Serialize writes and ReadEvent reads,
// because Deserialize divides by it to bound a frame's event count.
constexpr size_t kEventBytes = 1 + 2 + 1 + 8 + 4 * 4;

bool ReadEvent(Reader& r, InputEvent& e) {
    uint8_t type = 0;
    uint16_t key = 0;
    uint8_t button = 0;
    if (!r.Get(type) || !r.Get(key) || !r.Get(button) || !r.Get(e.touchId) || !r.Get(e.position.x) ||
        !r.Get(e.position.y) || !r.Get(e.amount.x) || !r.Get(e.amount.y)) {
        return false;
    }
    // Numbers outside the enums are refused before the casts below. The test takes Quit as the
    // highest event type, so a type placed after it would be refused here.
    if (type > static_cast<uint8_t>(InputEvent::Type::Quit) || key >= static_cast<uint16_t>(Key::Count) ||
        button >= kMouseButtonCount) {
        return false;
    }
    e.type = static_cast<InputEvent::Type>(type);
    e.key = static_cast<Key>(key);
    e.button = static_cast<MouseButton>(button);
    return true;
}

} // namespace

// Searches in stored order, so the first of two equal keys wins, and an absent key gives null. The
// pointer leads into settings and lasts until that vector changes.
const std::string* Recording::Setting(const std::string& key) const {
    for (const auto& [k, v] : settings) {
        if (k == key) {
            return &v;
        }
    }
    return nullptr;
}

// With no settings and no frames the result is 8 + 4 + 8 + 4 + 8 + 8 = 40 bytes: magic, version,
// seed, two counts and the checksum. A frame with one event adds 4 + 4 + 28 = 36.
std::vector<uint8_t> Recording::Serialize() const {
    Writer w;
    w.bytes.insert(w.bytes.end(), std::begin(kMagic), std::end(kMagic));
    w.Put(kVersion);
    w.Put(seed);
    w.Put(static_cast<uint32_t>(settings.size()));
    for (const auto& [key, value] : settings) {
        w.PutString(key);
        w.PutString(value);
    }
    w.Put(static_cast<uint64_t>(frames.size()));
    for (const Frame& f : frames) {
        w.Put(f.seconds);
        w.Put(static_cast<uint32_t>(f.events.size()));
        for (const InputEvent& e : f.events) {
            w.Put(static_cast<uint8_t>(e.type));
            w.Put(static_cast<uint16_t>(e.key));
            w.Put(static_cast<uint8_t>(e.button));
            w.Put(e.touchId);
            w.Put(e.position.x);
            w.Put(e.position.y);
            w.Put(e.amount.x);
            w.Put(e.amount.y);
        }
    }
    // The hash is computed before Put appends it, so it covers all the bytes ahead of it, magic
    // and version included.
    w.Put(Fnv1a(w.bytes.data(), w.bytes.size()));
    return std::move(w.bytes);
}

// The version is tested before the checksum, so that a file of another version is reported as such
// and not as damaged. The structure is read last, from bytes whose checksum matched.
std::optional<Recording> Recording::Deserialize(const std::vector<uint8_t>& bytes, std::string& error) {
    if (bytes.size() < sizeof(kMagic) || std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0) {
        error = "not a Quorvale recording";
        return std::nullopt;
    }
    if (bytes.size() < sizeof(kMagic) + sizeof(uint32_t) + sizeof(uint64_t)) {
        error = "the recording is cut short";
        return std::nullopt;
    }
    Reader r(bytes.data() + sizeof(kMagic), bytes.size() - sizeof(kMagic));
    uint32_t version = 0;
    // The length check above leaves at least 12 bytes for this reader, so the read cannot fail.
    r.Get(version);
    if (version != kVersion) {
        error = "recording version " + std::to_string(version) + " is not supported (expected " +
                std::to_string(kVersion) + ")";
        return std::nullopt;
    }
    const size_t body = bytes.size() - sizeof(uint64_t);
    uint64_t stored = 0;
    std::memcpy(&stored, bytes.data() + body, sizeof(stored));
    if (stored != Fnv1a(bytes.data(), body)) {
        error = "the recording is damaged (checksum mismatch)";
        return std::nullopt;
    }
    Reader content(bytes.data() + sizeof(kMagic) + sizeof(uint32_t),
                   body - sizeof(kMagic) - sizeof(uint32_t));
    Recording rec;
    uint32_t settingCount = 0;
    uint64_t frameCount = 0;
    auto damaged = [&error]() {
        error = "the recording is damaged (bad structure)";
        return std::nullopt;
    };
    if (!content.Get(rec.seed) || !content.Get(settingCount) || settingCount > kMaxSettings) {
        return damaged();
    }
    for (uint32_t i = 0; i < settingCount; ++i) {
        std::string key;
        std::string value;
        if (!content.GetString(key) || !content.GetString(value)) {
            return damaged();
        }
        rec.settings.emplace_back(std::move(key), std::move(value));
    }
    // A frame takes at least 8 bytes, its length and its event count, so 80 bytes left allow 10
    // frames at most. A larger count is refused before resize asks for the memory.
    if (!content.Get(frameCount) || frameCount > content.remaining() / (sizeof(float) + sizeof(uint32_t))) {
        return damaged();
    }
    rec.frames.resize(frameCount);
    for (Frame& f : rec.frames) {
        uint32_t eventCount = 0;
        // The range is written as a negated test so that a NaN length is refused too.
        if (!content.Get(f.seconds) || !(f.seconds >= 0.0f && f.seconds <= 10.0f) ||
            !content.Get(eventCount) || eventCount > kMaxEventsPerFrame ||
            eventCount > content.remaining() / kEventBytes) {
            return damaged();
        }
        f.events.resize(eventCount);
        for (InputEvent& e : f.events) {
            if (!ReadEvent(content, e)) {
                return damaged();
            }
        }
    }
    // Bytes left over mean that the counts and the contents disagree, even though the checksum
    // matched.
    if (content.remaining() != 0) {
        return damaged();
    }
    return rec;
}

bool Recording::Save(const std::string& path, std::string& error) const {
    const std::vector<uint8_t> bytes = Serialize();
    return WholeFile::Replace(path, std::string(bytes.begin(), bytes.end()), {}, 0666, error);
}

std::optional<Recording> Recording::Load(const std::string& path, std::string& error) {
    std::error_code status;
    const std::filesystem::file_status file = std::filesystem::status(path, status);
    if (status) {
        error = path + ": " + status.message();
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(file)) {
        error = path + ": it is not a file";
        return std::nullopt;
    }
    const uintmax_t size = std::filesystem::file_size(path, status);
    if (status) {
        error = path + ": " + status.message();
        return std::nullopt;
    }
    if (size > kMaximumFileBytes) {
        error = path + ": the recording is larger than " + std::to_string(kMaximumFileBytes >> 20) + " MiB";
        return std::nullopt;
    }
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) {
        error = path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    const size_t read = std::fread(bytes.data(), 1, bytes.size(), in);
    std::fclose(in);
    // Catches a read error as well as a file that shrank after its size was taken.
    if (read != bytes.size()) {
        error = path + ": cannot be read to its end";
        return std::nullopt;
    }
    std::optional<Recording> rec = Deserialize(bytes, error);
    if (!rec) {
        error = path + ": " + error;
    }
    return rec;
}

// Hands out the current frame's events and moves the index on. Past the last frame the index
// stays, and each call adds a quit.
void ReplayPlatform::PollEvents(std::vector<InputEvent>& out) {
    if (frame_ >= recording_.frames.size()) {
        out.push_back({InputEvent::Type::Quit});
        return;
    }
    const auto& events = recording_.frames[frame_].events;
    out.insert(out.end(), events.begin(), events.end());
    ++frame_;
}

// Reads at the index without moving it, so it has to be asked before PollEvents for the same
// frame; asked afterwards, it would give the length of the following one.
float ReplayPlatform::NextFrameSeconds(float, float nominalSeconds) {
    return frame_ < recording_.frames.size() ? recording_.frames[frame_].seconds : nominalSeconds;
}

} // namespace engine
