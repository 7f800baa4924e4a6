/*
 * Turns the argument list into a CommandLine in one pass, then checks the finished set of options
 * against one another. An option that takes a value pulls it from the list through a small lambda
 * that also moves the loop on, and the number helpers accept a text only as a whole and within a
 * range. The first problem found ends the parse with `error` set and nothing returned, so a caller
 * gets a complete result or none. Combinations are judged after the loop, which keeps the order of
 * the options from mattering.
 */
#include "CommandLine.h"

#include "game/core/HeroId.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <set>

namespace quorvale {
namespace {

// from_chars skips no spaces and takes no plus sign, and it takes a minus only for signed types.
// `end` must also reach the end of the text, so "12a" fails, as do "" and a number too large for
// T. `out` is written only on success, so a default already in it survives a refusal.
template <class T> bool ParseNumber(const std::string& text, T& out, T min, T max) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        return false;
    }
    out = value;
    return true;
}

bool EndsWithPng(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold. "shot.PNG" passes; a file named just ".png" does not, as
    // std::filesystem sees no extension in it.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png";
}

// "L,T,R,B": four whole numbers of pixels from 0.
bool ParseInsets(const std::string& text, engine::ScreenInsets& out) {
    int values[4] = {};
    size_t start = 0;
    // The first three numbers end at a comma and the fourth takes all that is left. In "1,2,3,4,5"
    // the fourth piece is "4,5", which ParseNumber refuses, and "1,2,3" fails for want of a third
    // comma. `out` is set only after all four have passed.
    for (int i = 0; i < 4; ++i) {
        const size_t comma = i < 3 ? text.find(',', start) : text.size();
        if (comma == std::string::npos ||
            !ParseNumber<int>(text.substr(start, comma - start), values[i], 0, 8192)) {
            return false;
        }
        start = comma + 1;
    }
    out = {static_cast<float>(values[0]), static_cast<float>(values[1]), static_cast<float>(values[2]),
           static_cast<float>(values[3])};
    return true;
}

} // namespace

// The text ends in a line break, so callers print it without adding one.
std::string Usage() {
    return "usage: quorvale [--preset release|debug|debug-on-device] [--lang en|de] [--data-dir DIR]\n"
           "                [--seed N] [--scene NAME] [--headless --frames N] [--size WxH]\n"
           "                [--screenshot FILE.png] [--record FILE] [--replay FILE] [--hero NAME]\n"
           "                [--bot [--bot-seed N]]  (the scripted player; development presets)\n"
           "                [--safe-area L,T,R,B]  (pixels a notch or rounded corner covers)\n"
           "                [--wave N] [--startup-time]\n";
}

// `showUsage` is written only for a repeated option, so a caller that passes it sets it to true
// beforehand, as main does.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error,
                                            bool* showUsage) {
    CommandLine cl;
    std::set<std::string> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The last one would win without a word, which is never what a second one meant.
        if (!given.insert(arg == "-h" ? "--help" : arg).second) {
            error = arg + " is given more than once";
            if (showUsage != nullptr) {
                *showUsage = false;
            }
            return std::nullopt;
        }
        // Taking the value advances `i`, so the loop does not read it again as an option. `arg` is
        // a reference bound before that step and still names the option in later messages. A value
        // may look like an option: "--lang --headless" is refused as an unknown language.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad argument beside --help is still an error.
            cl.help = true;
        } else if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--startup-time") {
            cl.startupTime = true;
        } else if (arg == "--wave") {
            auto v = value();
            int wave = 0;
            if (!v) {
                return std::nullopt;
            }
            if (!ParseNumber<int>(*v, wave, 1, 1000)) {
                error = "--wave needs a wave from 1 to 1000, not " + *v;
                return std::nullopt;
            }
            cl.wave = wave;
        } else if (arg == "--preset") {
            auto v = value();
            if (!v) {
                return std::nullopt;
            }
            // A recording's preset does not pass through here; Run looks it up and refuses an
            // unknown one itself.
            if (*v != "release" && *v != "debug" && *v != "debug-on-device") {
                error = "unknown preset: " + *v;
                return std::nullopt;
            }
            cl.preset = *v;
        } else if (arg == "--lang") {
            auto v = value();
            if (!v) {
                return std::nullopt;
            }
            if (*v != "en" && *v != "de") {
                error = "unknown language: " + *v + " (en or de)";
                return std::nullopt;
            }
            cl.language = *v;
        } else if (arg == "--data-dir") {
            auto v = value();
            if (!v) {
                return std::nullopt;
            }
            if (v->empty()) {
                error = "--data-dir needs a directory";
                return std::nullopt;
            }
            cl.dataDirectory = *v;
        } else if (arg == "--seed") {
            auto v = value();
            uint64_t seed = 0;
            if (!v) {
                return std::nullopt;
            }
            // The whole range of uint64_t is allowed, so only a text that is not a number, a minus
            // sign or an overflow is refused.
            if (!ParseNumber<uint64_t>(*v, seed, 0, UINT64_MAX)) {
                error = "--seed needs a whole number, not " + *v;
                return std::nullopt;
            }
            cl.seed = seed;
        } else if (arg == "--bot") {
            cl.bot = true;
        } else if (arg == "--bot-seed") {
            auto v = value();
            uint64_t seed = 0;
            if (!v) {
                return std::nullopt;
            }
            if (!ParseNumber<uint64_t>(*v, seed, 0, UINT64_MAX)) {
                error = "--bot-seed needs a whole number, not " + *v;
                return std::nullopt;
            }
            cl.botSeed = seed;
        } else if (arg == "--frames") {
            auto v = value();
            if (!v) {
                return std::nullopt;
            }
            // The least count is 1 because 0 in `cl.frames` means that no count was given, which
            // the checks below rely on.
            if (!ParseNumber<long long>(*v, cl.frames, 1, 100000000)) {
                error = "--frames needs a number of frames from 1, not " + *v;
                return std::nullopt;
            }
        } else if (arg == "--size") {
            auto v = value();
            if (!v) {
                return std::nullopt;
            }
            // The text is split at the first small x: "1280x720" gives 1280 and 720, while
            // "1280x720x2" fails because "720x2" is not a number.
            size_t x = v->find('x');
            if (x == std::string::npos || !ParseNumber<int>(v->substr(0, x), cl.width, 16, 8192) ||
                !ParseNumber<int>(v->substr(x + 1), cl.height, 16, 8192)) {
                error = "--size needs WIDTHxHEIGHT in pixels, not " + *v;
                return std::nullopt;
            }
        } else if (arg == "--safe-area") {
            auto v = value();
            if (!v) {
                return std::nullopt;
            }
            if (!ParseInsets(*v, cl.safeArea)) {
                error = "--safe-area needs LEFT,TOP,RIGHT,BOTTOM in pixels, not " + *v;
                return std::nullopt;
            }
        } else if (arg == "--hero") {
            auto v = value();
            if (!v) {
                return std::nullopt;
            }
            // The name is only checked here and kept as text, the form in which a recording stores
            // it.
            if (!ParseHeroId(*v)) {
                error = "unknown hero: " + *v;
                return std::nullopt;
            }
            cl.hero = *v;
        } else if (arg == "--scene" || arg == "--screenshot" || arg == "--record" || arg == "--replay") {
            auto v = value();
            if (!v) {
                return std::nullopt;
            }
            if (v->empty()) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            (arg == "--scene"        ? cl.scene
             : arg == "--screenshot" ? cl.screenshot
             : arg == "--record"     ? cl.record
                                     : cl.replay) = *v;
        } else {
            error = "unknown option: " + arg;
            return std::nullopt;
        }
    }
    if (cl.screenshot && !EndsWithPng(*cl.screenshot)) {
        error = "the screenshot is written as PNG: " + *cl.screenshot + " needs the extension .png";
        return std::nullopt;
    }
    // The seed is optional rather than 0 by default, so --bot-seed 0 counts as given.
    if (cl.botSeed && !cl.bot) {
        error = "--bot-seed needs --bot";
        return std::nullopt;
    }
    // The bot plays until it is stopped; a replay plays what was recorded, without it.
    if (cl.headless && cl.frames == 0 && !cl.replay && !cl.bot) {
        error = "--headless needs --frames N";
        return std::nullopt;
    }
    if (cl.replay && cl.bot) {
        error = "--bot does not play a replay: the recording holds its touches";
        return std::nullopt;
    }
    // Recordings keep no first wave, so a replay would start from another.
    if (cl.wave && (cl.record || cl.replay)) {
        error = "--wave cannot be recorded or replayed";
        return std::nullopt;
    }
    // --size and --safe-area are not in this list: Run replaces both with what the recording
    // holds, or with the defaults where it holds none.
    if (cl.replay &&
        (cl.record || cl.preset || cl.language || cl.seed || cl.scene || cl.hero || cl.frames != 0)) {
        error = "--replay takes its scene, seed, preset, language, hero and frames from the recording";
        return std::nullopt;
    }
    // Run counts on this: when it makes a fresh directory, that one is used in place of
    // `cl.dataDirectory`.
    if (cl.dataDirectory && (cl.record || cl.replay)) {
        error = "--record and --replay start from an empty store of their own, not from --data-dir";
        return std::nullopt;
    }
    return cl;
}

} // namespace quorvale
