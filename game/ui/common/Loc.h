#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quorvale {

// Every text the player reads, in English and German. The display language is German when the
// system language is German and English otherwise, decided afresh at each lookup.
class Loc {
public:
    struct LocalizedString {
        std::string en;
        std::string de;
    };

    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Words = std::unordered_map<std::string, LocalizedString, KeyHash, std::equal_to<>>;

    Loc() = delete;

    // The text of the key in the current display language.
    static std::string Get(std::string_view key);
    // A key the table lacks is not an error: it warns on every lookup and stands for itself in
    // both languages.
    static LocalizedString GetLocalizedString(std::string_view key);
    // Thousands grouped as the display language in force writes them, decided afresh at each call
    // as the texts are.
    static std::string FormatNumber(int64_t number, int decimals);

    static const Words& WORDS();
};

} // namespace quorvale
