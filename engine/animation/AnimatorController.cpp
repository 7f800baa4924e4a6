/*
 * Reads an animator controller from JSON and checks it before an Animator can use it. LoadAsset
 * reads the file, ParseText turns the text into a JSON document, and Parse builds the controller
 * from that. Names in the document become indices into the controller's lists, so playback needs
 * no name lookups for states and clips. Helpers report bad input by throwing, and Parse turns
 * exceptions derived from std::exception into an error text and a null result, so a half-built
 * controller does not reach the caller.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

using nlohmann::json;

// Thrown while parsing and turned into the error text.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Stores a value in the four floats that a key holds and sets components to the count used. A bool
// becomes 0 or 1.
std::array<float, 4> ReadValue(const json& value, int& components) {
    std::array<float, 4> v{};
    if (value.is_boolean()) {
        components = 1;
        v[0] = value.get<bool>() ? 1.0f : 0.0f;
    } else if (value.is_number()) {
        components = 1;
        v[0] = value.get<float>();
    } else if (value.is_array() && (value.size() == 2 || value.size() == 3 || value.size() == 4)) {
        components = static_cast<int>(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            v[i] = value[i].get<float>();
        }
        // Three numbers are a colour without alpha, which becomes opaque: [1, 0, 0] is stored as
        // [1, 0, 0, 1] with four components.
        if (components == 3) {
            v[3] = 1.0f;
            components = 4;
        }
    } else {
        throw FormatError("a key value must be a number, a bool, [x, y] or [r, g, b, a]: " + value.dump());
    }
    return v;
}

PropertyTrack ReadTrack(const json& j) {
    PropertyTrack track;
    track.path = j.value("path", "");
    track.property = j.at("property").get<std::string>();
    // An enabled flag has nothing between off and on. Blended keys would make the animator's 0.5
    // threshold flip it halfway between them.
    track.stepped = j.value("stepped", false) || track.property == "collider.enabled";
    for (const json& key : j.at("keys")) {
        if (!key.is_array() || key.size() != 2) {
            throw FormatError("a key is [time, value] in track " + track.property);
        }
        PropertyTrack::Key k;
        k.time = key[0].get<float>();
        // Each key overwrites the track's component count, so the last one decides it; keys of a
        // track should share one shape.
        k.value = ReadValue(key[1], track.components);
        // Sample searches forward and relies on this order. Equal times are allowed and make the
        // value jump at that moment.
        if (!track.keys.empty() && k.time < track.keys.back().time) {
            throw FormatError("keys out of time order in track " + track.property);
        }
        track.keys.push_back(k);
    }
    return track;
}

// Kept as 64 bits so that sums and products larger than an int can be compared with it.
constexpr int64_t kLargestInt = std::numeric_limits<int>::max();

// A JSON integer from `lowest` to the largest int, none for anything else: converting other numbers
// to int would be undefined.
std::optional<int> WholeNumber(const json& value, int64_t lowest) {
    // Integers from 0 up are read as unsigned, and may lie beyond the signed range.
    if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(kLargestInt)) {
        return std::nullopt;
    }
    // This test also accepts unsigned integers. The check above has removed those too large for
    // int64_t, so the conversion keeps their value. A fraction such as 2.0 is not an integer here
    // and gives none.
    if (value.is_number_integer() && value.get<int64_t>() >= lowest && value.get<int64_t>() <= kLargestInt) {
        return static_cast<int>(value.get<int64_t>());
    }
    return std::nullopt;
}

// Gives the cell's width and height in pixels, 16 by 16 if the clip names none. Zero is refused
// because ReadClip divides the texture width by the cell width.
std::array<int, 2> ReadCell(const json& j) {
    if (!j.contains("cell")) {
        return {16, 16};
    }
    const json& cell = j.at("cell");
    std::optional<int> width;
    std::optional<int> height;
    if (cell.is_array() && cell.size() == 2) {
        width = WholeNumber(cell[0], 1);
        height = WholeNumber(cell[1], 1);
    }
    // A cell that is not a list of two leaves both values empty and so ends in the same error.
    if (!width || !height) {
        throw FormatError("the cell is not two whole numbers from 1 to " + std::to_string(kLargestInt) +
                          ": " + cell.dump());
    }
    return {*width, *height};
}

// Frame n is the cell (n mod columns, n div columns) from the texture's lower-left corner.
RectInt FrameRect(const json& frame, const std::array<int, 2>& cell, int columns) {
    const std::optional<int> index = WholeNumber(frame, 0);
    if (!index) {
        throw FormatError("frame " + frame.dump() + " is not a whole number from 0 to " +
                          std::to_string(kLargestInt));
    }
    // Frame 10 with 4 columns and cells of 16 by 24 is column 2, row 2, so x = 32 and y = 48. The
    // products are taken in 64 bits, where two int factors cannot overflow.
    const int64_t x = static_cast<int64_t>(*index % columns) * cell[0];
    const int64_t y = static_cast<int64_t>(*index / columns) * cell[1];
    // The far edges are checked as well as the corner, so that adding the size to the position
    // still fits an int.
    if (x + cell[0] > kLargestInt || y + cell[1] > kLargestInt) {
        throw FormatError("frame " + std::to_string(*index) + " lies beyond any texture");
    }
    return {static_cast<int>(x), static_cast<int>(y), cell[0], cell[1]};
}

AnimationClip ReadClip(const std::string& name, const json& j) {
    AnimationClip clip;
    clip.name = name;
    clip.spritePath = j.value("spritePath", "");
    clip.framesPerSecond = j.value("fps", 12.0f);
    clip.length = j.value("length", 0.0f);
    if (j.contains("frames")) {
        std::string texturePath = j.value("texture", "");
        std::shared_ptr<Texture> texture =
            texturePath.empty() ? nullptr : Resources::Load<Texture>(texturePath);
        const std::array<int, 2> cell = ReadCell(j);
        std::array<float, 2> pivot = j.value("pivot", std::array<float, 2>{0.5f, 0.5f});
        float ppu = j.value("pixelsPerUnit", Sprite::kDefaultPixelsPerUnit);
        // Partial cells at the right edge are not counted: a width of 70 with cells of 16 gives 4
        // columns. The minimum of 1 keeps FrameRect from dividing by zero when the texture is
        // narrower than a cell. Without a texture the frames lie in a single column.
        const int columns = texture ? std::max(1, texture->width() / cell[0]) : 1;
        const json& frames = j.at("frames");
        // Iterating over a JSON object or a single value would also work without an error, so the
        // type is checked first.
        if (!frames.is_array()) {
            throw FormatError("\"frames\" is not a list");
        }
        for (const json& frame : frames) {
            clip.frames.push_back(
                Sprite::Create(texture, FrameRect(frame, cell, columns), {pivot[0], pivot[1]}, ppu));
        }
    }
    for (const json& track : j.value("tracks", json::array())) {
        clip.tracks.push_back(ReadTrack(track));
    }
    // Must follow the frames and tracks, from which the length is taken if the document gives none
    // above zero.
    clip.ComputeLength();
    return clip;
}

// Finds a clip by name among those already read; an unknown name fails the whole parse.
int ClipIndex(const std::vector<AnimationClip>& clips, const json& name) {
    std::string wanted = name.get<std::string>();
    for (size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name == wanted) {
            return static_cast<int>(i);
        }
    }
    throw FormatError("unknown clip: " + wanted);
}

AnimatorCondition::Mode ReadMode(const std::string& mode) {
    if (mode == "if") {
        return AnimatorCondition::Mode::If;
    }
    if (mode == "ifNot") {
        return AnimatorCondition::Mode::IfNot;
    }
    if (mode == "greater") {
        return AnimatorCondition::Mode::Greater;
    }
    if (mode == "less") {
        return AnimatorCondition::Mode::Less;
    }
    throw FormatError("unknown condition mode: " + mode);
}

} // namespace

// The first match wins, so a later parameter of the same name cannot be reached by name. A missing
// name gives -1.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The order of the sections matters: states refer to clips and parameters, and transitions refer
// to states and parameters, so each list must be complete before its names are looked up. On
// success the error text is left as it was.
std::shared_ptr<AnimatorController> AnimatorController::Parse(const json& document, std::string& error) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorController& c = *controller;
    try {
        for (const json& p : document.value("parameters", json::array())) {
            AnimatorParameter parameter;
            parameter.name = p.at("name").get<std::string>();
            std::string type = p.at("type").get<std::string>();
            if (type == "float") {
                parameter.type = AnimatorParameterType::Float;
                parameter.defaultValue = p.value("default", 0.0f);
            } else if (type == "bool") {
                parameter.type = AnimatorParameterType::Bool;
                parameter.defaultValue = p.value("default", false) ? 1.0f : 0.0f;
            } else if (type == "trigger") {
                parameter.type = AnimatorParameterType::Trigger;
            } else {
                throw FormatError("unknown parameter type: " + type);
            }
            c.parameters_.push_back(parameter);
        }
        // items() keeps a reference to the object, so the value needs a name that lives as long as
        // the loop.
        const json clips = document.value("clips", json::object());
        for (const auto& [name, clip] : clips.items()) {
            try {
                c.clips_.push_back(ReadClip(name, clip));
            } catch (const std::exception& e) {
                // Adds the clip's name, since messages from the helpers or the JSON library do not
                // say which clip they concern.
                throw FormatError("clip \"" + name + "\": " + e.what());
            }
        }
        auto parameterIndex = [&](const json& name) {
            int index = c.FindParameter(name.get<std::string>());
            if (index < 0) {
                throw FormatError("unknown parameter: " + name.get<std::string>());
            }
            return index;
        };
        for (const json& s : document.at("states")) {
            AnimatorState state;
            state.name = s.at("name").get<std::string>();
            state.tag = s.value("tag", "");
            state.speed = s.value("speed", 1.0f);
            state.loop = s.value("loop", true);
            // A clip takes precedence if a state has both; a blend needs all four directions.
            if (s.contains("clip")) {
                state.clip = ClipIndex(c.clips_, s.at("clip"));
            } else if (s.contains("blend")) {
                const json& blend = s.at("blend");
                state.blendX = parameterIndex(blend.at("x"));
                state.blendY = parameterIndex(blend.at("y"));
                // The same order as the animator's Direction values, which index directionClips.
                const char* directions[4] = {"up", "right", "down", "left"};
                for (size_t d = 0; d < 4; ++d) {
                    state.directionClips[d] = ClipIndex(c.clips_, blend.at(directions[d]));
                }
            }
            c.states_.push_back(state);
        }
        if (c.states_.empty()) {
            throw FormatError("an animator controller needs at least one state");
        }
        // Defined after the states are read, so a transition may name any state, whatever its
        // place in the list.
        auto stateIndex = [&](const json& name) {
            int index = c.FindState(name.get<std::string>());
            if (index < 0) {
                throw FormatError("unknown state: " + name.get<std::string>());
            }
            return index;
        };
        if (document.contains("defaultState")) {
            c.defaultState_ = stateIndex(document.at("defaultState"));
        }
        for (const json& t : document.value("transitions", json::array())) {
            AnimatorTransition transition;
            // "*" becomes -1, which the animator's TryTransition treats as any state.
            transition.from = t.at("from").get<std::string>() == "*" ? -1 : stateIndex(t.at("from"));
            transition.to = stateIndex(t.at("to"));
            // Negative by default, meaning that the transition does not wait for the clip.
            transition.exitTime = t.value("exitTime", -1.0f);
            transition.canTransitionToSelf = t.value("canTransitionToSelf", false);
            for (const json& cond : t.value("conditions", json::array())) {
                AnimatorCondition condition;
                condition.parameter = parameterIndex(cond.at("parameter"));
                // Without a mode the condition is "if", which is met by a nonzero value; for a
                // trigger the parameter name is therefore enough.
                condition.mode = ReadMode(cond.value("mode", "if"));
                condition.threshold = cond.value("threshold", 0.0f);
                transition.conditions.push_back(condition);
            }
            c.transitions_.push_back(transition);
        }
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::ParseText(const std::string& text,
                                                                  std::string& error) {
    // The last argument turns off exceptions, so a syntax error comes back as a discarded value.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = "not valid JSON";
        return nullptr;
    }
    return Parse(document, error);
}

// A file that cannot be opened gives empty text, which is not valid JSON, so it ends in the same
// warning and null result as a malformed one.
std::shared_ptr<AnimatorController> AnimatorController::LoadAsset(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto controller = ParseText(text.str(), error);
    if (!controller) {
        Log::Warning("Cannot read the animator controller " + file.string() + ": " + error);
    }
    return controller;
}

} // namespace engine
