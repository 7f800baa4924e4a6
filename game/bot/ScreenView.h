#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace quorvale::bot {

// What a person sees of the active scene: controls by the names on the screen's objects, where
// they are in screen pixels (y up), whether they show and can be used, and the labels they carry.
// It only reads; the bot acts through touches alone.
class ScreenView {
public:
    explicit ScreenView(engine::Scene& scene) : scene_(scene) {}

    const std::string& sceneName() const;
    engine::Vec2 screenSize() const;
    size_t objectCount() const;

    // An object of that name that is active and drawn with some opacity; null otherwise.
    engine::GameObject* Shown(std::string_view name) const;
    // As Shown, and a button or toggle on it can be tapped now.
    engine::GameObject* Tappable(std::string_view name) const;
    std::optional<engine::Rect> RectOf(std::string_view name) const;
    static std::optional<engine::Rect> RectOf(const engine::GameObject& object);
    // The first text on the object or below it; empty when there is none.
    std::string TextOf(std::string_view name) const;
    static std::string TextOf(const engine::GameObject& object);
    // The shown objects in the subtree of `root` whose name starts with `name` (cards carry their
    // item's name after their own), depth first.
    static std::vector<engine::GameObject*> ShownBelow(const engine::GameObject& root, std::string_view name);
    // Active objects whose name starts with the prefix or ends with the suffix (world objects).
    std::vector<engine::GameObject*> ActiveWith(std::string_view prefix, std::string_view suffix) const;

    static bool IsShown(const engine::GameObject& object);
    static bool IsTappable(const engine::GameObject& object);

    // A digest of what is on the screen: which objects show, their labels and where they are.
    uint64_t Fingerprint() const;
    // The controls that can be tapped and the labels that show, for a person reading a report.
    std::string Describe() const;

private:
    engine::Scene& scene_;
};

// The first whole number in a label ("WAVE 12" gives 12, "1,250" gives 1250); none without digits.
std::optional<long long> NumberIn(std::string_view label);

} // namespace quorvale::bot
