/*
 * Turns preference entries into a text file and back, with keys and values scrambled and each
 * entry covered by a keyed hash. Write puts out a header, one line per entry and a closing count;
 * Read checks the header and count, then takes each line by itself, so one bad entry becomes a
 * noted problem and does not cost the others. Scrambling and checking draw on the same KeyedHash,
 * so a file must be read with the key it was written with.
 */
#include "engine/platform/PreferencesFile.h"

#include <charconv>
#include <optional>

namespace engine {
namespace {

constexpr std::string_view kHeader = "QUORVALE-PREFERENCES 1";
constexpr std::string_view kEnd = "END ";
// These labels open the hashed messages and differ from each other, so key streams, value streams
// and entry hashes come from different inputs. Changing one makes existing files unreadable.
constexpr std::string_view kKeyLabel = "key";
constexpr std::string_view kValueLabel = "value:";
constexpr std::string_view kHashLabel = "entry:";

// XORs the bytes with a stream drawn from the keyed hash, so the same call undoes it.
std::string Scramble(std::string_view bytes, std::string_view label, const KeyedHash& hash) {
    std::string out(bytes);
    // The hashed block is the label, a zero byte and an eight-byte counter, and each hash covers
    // eight bytes of text. Ten bytes take two hashes: counter 0 for bytes 0 to 7, counter 1 for
    // bytes 8 and 9, with the rest of the second hash unused.
    std::string block(label);
    block.push_back('\0');
    const size_t counterAt = block.size();
    block.resize(counterAt + 8);
    for (size_t i = 0; i < out.size(); i += 8) {
        const uint64_t counter = i / 8;
        for (int b = 0; b < 8; ++b) {
            // Written low byte first by shifting, so the file reads the same whatever the
            // machine's byte order.
            block[counterAt + static_cast<size_t>(b)] = static_cast<char>((counter >> (8 * b)) & 0xff);
        }
        const uint64_t stream = hash(block);
        for (size_t b = 0; b < 8 && i + b < out.size(); ++b) {
            out[i + b] = static_cast<char>(out[i + b] ^ static_cast<char>((stream >> (8 * b)) & 0xff));
        }
    }
    return out;
}

std::string ToHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (char c : bytes) {
        // A plain char may be negative, and its shifted value would then index outside the digits.
        const auto byte = static_cast<uint8_t>(c);
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 0xf]);
    }
    return hex;
}

std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string bytes(hex.size() / 2, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        uint8_t byte = 0;
        auto [end, error] = std::from_chars(hex.data() + 2 * i, hex.data() + 2 * i + 2, byte, 16);
        // from_chars stops quietly at the first character that is no digit: "4g" yields 4 with the
        // end one short, so the end is checked too.
        if (error != std::errc{} || end != hex.data() + 2 * i + 2) {
            return std::nullopt;
        }
        bytes[i] = static_cast<char>(byte);
    }
    return bytes;
}

// Depends on the order of the variant's alternatives, int, bool, then string; reordering them
// would write wrong letters.
char TypeLetter(const PreferenceValue& value) {
    return value.index() == 0 ? 'i' : value.index() == 1 ? 'b' : 's';
}

std::string ValueText(const PreferenceValue& value) {
    if (const int* i = std::get_if<int>(&value)) {
        return std::to_string(*i);
    }
    if (const bool* b = std::get_if<bool>(&value)) {
        return *b ? "1" : "0";
    }
    return std::get<std::string>(value);
}

std::optional<PreferenceValue> ParseValue(char type, const std::string& text) {
    if (type == 's') {
        return PreferenceValue(text);
    }
    if (type == 'b' && (text == "0" || text == "1")) {
        return PreferenceValue(text == "1");
    }
    if (type == 'i') {
        int number = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be the number: "12x" stops early and is refused, as is a value too
        // large for an int.
        if (error == std::errc{} && end == text.data() + text.size() && !text.empty()) {
            return PreferenceValue(number);
        }
    }
    return std::nullopt;
}

std::string EntryHash(char type, std::string_view key, std::string_view value, const KeyedHash& hash) {
    std::string message(kHashLabel);
    message.push_back(type);
    // The key's length marks where the key ends. Without it, key "ab" with value "c" and key "a"
    // with value "bc" would hash alike; with it the messages end in "2:abc" and "1:abc".
    message += std::to_string(key.size());
    message.push_back(':');
    message.append(key);
    message.append(value);
    const uint64_t h = hash(message);
    std::string bytes(8, '\0');
    for (int b = 0; b < 8; ++b) {
        bytes[static_cast<size_t>(b)] = static_cast<char>((h >> (8 * b)) & 0xff);
    }
    return ToHex(bytes);
}

// Gives at least one piece, an empty one for empty text, so callers may use the first and last
// unchecked. The pieces are views into the text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Only printable text goes into a warning, whatever the file held.
std::string Printable(std::string_view key) {
    std::string out;
    for (char c : key.substr(0, 64)) {
        out.push_back(c >= 0x20 && c < 0x7f ? c : '?');
    }
    return out;
}

void ReadEntry(std::string_view line, const KeyedHash& hash, PreferencesFile::Contents& contents) {
    const std::vector<std::string_view> fields = Split(line, ' ');
    // With any other number of fields the key stays empty, then the value too, and the test below
    // reports the line.
    std::optional<std::string> key = fields.size() == 4 ? FromHex(fields[1]) : std::nullopt;
    std::optional<std::string> value = key ? FromHex(fields[2]) : std::nullopt;
    const char type = fields[0].size() == 1 ? fields[0][0] : '?';
    if (!value || (type != 'i' && type != 'b' && type != 's')) {
        contents.problems.push_back("an entry cannot be read");
        return;
    }
    const std::string plainKey = Scramble(*key, kKeyLabel, hash);
    // The key has to be unscrambled first, because the value's stream is drawn from a label that
    // contains it.
    const std::string plainValue = Scramble(*value, std::string(kValueLabel) + plainKey, hash);
    std::optional<PreferenceValue> parsed;
    // The hash covers the plain type, key and value, so it can be compared only after
    // unscrambling; the value is parsed only if it matches.
    if (fields[3] == EntryHash(type, plainKey, plainValue, hash)) {
        parsed = ParseValue(type, plainValue);
    }
    if (!parsed) {
        contents.problems.push_back("the entry `" + Printable(plainKey) +
                                    "` was changed outside the game or cannot be read");
        return;
    }
    // emplace leaves an existing entry alone, which is why the first one counts.
    if (!contents.entries.emplace(plainKey, std::move(*parsed)).second) {
        contents.problems.push_back("the entry `" + Printable(plainKey) +
                                    "` appears twice; the first counts");
    }
}

} // namespace

std::string PreferencesFile::Write(const PreferenceEntries& entries, const KeyedHash& hash) {
    std::string text(kHeader);
    text.push_back('\n');
    for (const auto& [key, value] : entries) {
        const char type = TypeLetter(value);
        const std::string plain = ValueText(value);
        text.push_back(type);
        text.push_back(' ');
        text += ToHex(Scramble(key, kKeyLabel, hash));
        text.push_back(' ');
        text += ToHex(Scramble(plain, std::string(kValueLabel) + key, hash));
        text.push_back(' ');
        text += EntryHash(type, key, plain, hash);
        text.push_back('\n');
    }
    // The count lets Read notice lost lines, which the hashes of single entries cannot show.
    text += std::string(kEnd) + std::to_string(entries.size()) + "\n";
    return text;
}

PreferencesFile::Contents PreferencesFile::Read(std::string_view text, const KeyedHash& hash) {
    Contents contents;
    std::vector<std::string_view> lines = Split(text, '\n');
    // The header must match exactly; otherwise no entry is read and no problem is noted.
    if (lines.front() != kHeader) {
        return contents;
    }
    // A whole file ends with a line break, which leaves one empty piece after the closing line.
    const bool endsWithBreak = lines.back().empty();
    if (endsWithBreak) {
        lines.pop_back();
    }
    size_t counted = 0;
    if (endsWithBreak && lines.size() >= 2 && lines.back().substr(0, kEnd.size()) == kEnd) {
        const std::string_view count = lines.back().substr(kEnd.size());
        auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), counted);
        // Two lines are not entries, the header and the closing one: three entries make five
        // lines, and 5 - 2 matches "END 3". This judges only the number of lines; an entry that
        // fails its hash does not change it.
        contents.intact =
            error == std::errc{} && end == count.data() + count.size() && counted == lines.size() - 2;
    }
    // A file cut short or with lines lost still holds entries that pass their check; only they count.
    for (size_t i = 1; i < lines.size(); ++i) {
        // An entry line starts with a single type letter and a space, so it cannot be mistaken for
        // a closing line.
        if (lines[i].substr(0, kEnd.size()) != kEnd) {
            ReadEntry(lines[i], hash, contents);
        }
    }
    return contents;
}

} // namespace engine
