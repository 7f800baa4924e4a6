/*
 * Answers what can be seen and tapped in a scene by reading its objects afresh on each call, with
 * nothing cached between calls. The lookups by name find an object in the scene, test it with
 * IsShown or IsTappable and then hand it to the static overloads that read its rectangle or text.
 * Fingerprint and Describe walk all the scene's objects instead, one for a number to compare over
 * time, the other for text to read. NumberIn stands apart and works on a label alone.
 */
#include "game/bot/ScreenView.h"

#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGroup.h"

#include <cctype>
#include <cmath>
#include <functional>

namespace quorvale::bot {
namespace {

// Below this a group is faded out as far as a person can tell.
constexpr float kVisibleAlpha = 0.05f;

// Opacity multiplies up the parent chain, the object's own group included: a group at 0.2 inside
// another at 0.2 gives 0.04, which IsShown takes as hidden although neither group is below the
// limit by itself.
float GroupAlpha(const engine::GameObject& object) {
    float alpha = 1.0f;
    for (const engine::Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (const auto* group = t->gameObject().GetComponent<engine::UiGroup>()) {
            alpha *= group->alpha();
        }
    }
    return alpha;
}

// The shifts make the result depend on the order of the values, so the same values mixed in
// another order generally give another digest.
void Mix(uint64_t& digest, uint64_t value) {
    digest ^= value + 0x9E3779B97F4A7C15ull + (digest << 6) + (digest >> 2);
}

} // namespace

const std::string& ScreenView::sceneName() const {
    return scene_.name();
}

engine::Vec2 ScreenView::screenSize() const {
    const engine::Application* app = engine::Application::Current();
    // Without a running application there is no real size to ask for, so callers get 1280 by 720
    // rather than an empty screen.
    return app != nullptr ? app->screenSize() : engine::Vec2{1280.0f, 720.0f};
}

size_t ScreenView::objectCount() const {
    return scene_.objectCount();
}

bool ScreenView::IsShown(const engine::GameObject& object) {
    return object.activeInHierarchy() && GroupAlpha(object) > kVisibleAlpha;
}

bool ScreenView::IsTappable(const engine::GameObject& object) {
    if (!IsShown(object)) {
        return false;
    }
    // A button decides before a toggle when an object has both. An object with neither counts as
    // tappable as soon as it is shown.
    if (const auto* button = object.GetComponent<engine::Button>()) {
        return button->IsUsable();
    }
    if (const auto* toggle = object.GetComponent<engine::Toggle>()) {
        return toggle->IsUsable();
    }
    return true;
}

engine::GameObject* ScreenView::Shown(std::string_view name) const {
    // Only the one object that Find returns is tested; if it is hidden the answer is null, and no
    // other object of the same name is tried.
    engine::GameObject* object = scene_.Find(name);
    return object != nullptr && IsShown(*object) ? object : nullptr;
}

engine::GameObject* ScreenView::Tappable(std::string_view name) const {
    engine::GameObject* object = scene_.Find(name);
    return object != nullptr && IsTappable(*object) ? object : nullptr;
}

std::optional<engine::Rect> ScreenView::RectOf(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return std::nullopt;
    }
    return rect->screenRect();
}

std::optional<engine::Rect> ScreenView::RectOf(std::string_view name) const {
    const engine::GameObject* object = Shown(name);
    return object != nullptr ? RectOf(*object) : std::nullopt;
}

std::string ScreenView::TextOf(const engine::GameObject& object) {
    const auto* text = object.GetComponentInChildren<engine::Text>();
    return text != nullptr ? text->text() : std::string();
}

std::string ScreenView::TextOf(std::string_view name) const {
    const engine::GameObject* object = Shown(name);
    return object != nullptr ? TextOf(*object) : std::string();
}

std::vector<engine::GameObject*> ScreenView::ShownBelow(const engine::GameObject& root,
                                                        std::string_view name) {
    std::vector<engine::GameObject*> found;
    for (engine::Transform* child : root.transform().children()) {
        engine::GameObject& object = child->gameObject();
        // A hidden object takes its whole subtree out of the search, not just itself.
        if (!IsShown(object)) {
            continue;
        }
        if (object.name().starts_with(name)) {
            found.push_back(&object);
        }
        for (engine::GameObject* below : ShownBelow(object, name)) {
            found.push_back(below);
        }
    }
    return found;
}

std::vector<engine::GameObject*> ScreenView::ActiveWith(std::string_view prefix,
                                                        std::string_view suffix) const {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* object : scene_.AllObjects()) {
        const std::string& name = object->name();
        // Each name starts and ends with the empty string, so an empty prefix or suffix is left
        // out of the test; otherwise it would match the whole scene.
        const bool matches =
            (!prefix.empty() && name.starts_with(prefix)) || (!suffix.empty() && name.ends_with(suffix));
        // Opacity is not asked here, unlike in ShownBelow, so an object in a faded group is still
        // found.
        if (matches && object->activeInHierarchy()) {
            found.push_back(object);
        }
    }
    return found;
}

// Active objects count even when faded out, and a change of opacity alone leaves the digest as it
// was.
uint64_t ScreenView::Fingerprint() const {
    uint64_t digest = std::hash<std::string>{}(scene_.name());
    for (const engine::GameObject* object : scene_.AllObjects()) {
        if (!object->activeInHierarchy()) {
            continue;
        }
        Mix(digest, std::hash<std::string>{}(object->name()));
        if (const auto* text = object->GetComponent<engine::Text>()) {
            Mix(digest, std::hash<std::string>{}(text->text()));
        }
        const engine::Vec3 p = object->transform().position();
        // Positions are rounded to quarter units so that tiny jitter mostly does not count as
        // change: 10.0 and 10.1 both give 40, while 10.2 gives 41. Depth is left out.
        Mix(digest, static_cast<uint64_t>(std::lround(p.x * 4.0f)));
        Mix(digest, static_cast<uint64_t>(std::lround(p.y * 4.0f)));
    }
    return digest;
}

std::string ScreenView::Describe() const {
    std::string controls;
    std::string labels;
    for (const engine::GameObject* object : scene_.AllObjects()) {
        const bool control = object->GetComponent<engine::Button>() != nullptr ||
                             object->GetComponent<engine::Toggle>() != nullptr;
        if (control && IsTappable(*object)) {
            controls += (controls.empty() ? "" : ", ") + object->name();
        }
        const auto* text = object->GetComponent<engine::Text>();
        // The length is tested before a label is added, so the last one may carry the list past
        // 600 characters, but no label is cut in the middle.
        if (text != nullptr && !text->text().empty() && IsShown(*object) && labels.size() < 600) {
            labels += (labels.empty() ? "\"" : ", \"") + text->text() + "\"";
        }
    }
    return "scene " + scene_.name() + "; controls: " + (controls.empty() ? "none" : controls) +
           "; labels: " + (labels.empty() ? "none" : labels);
}

std::optional<long long> NumberIn(std::string_view label) {
    size_t i = 0;
    // isdigit is undefined for negative values, which the bytes of non-ASCII text can be where
    // char is signed; hence the cast.
    while (i < label.size() && !std::isdigit(static_cast<unsigned char>(label[i]))) {
        ++i;
    }
    if (i == label.size()) {
        return std::nullopt;
    }
    long long value = 0;
    for (; i < label.size(); ++i) {
        const char c = label[i];
        // Commas and points are skipped as grouping marks, so "1.5" gives 15, while "3/10" stops
        // at the slash and gives 3. A minus sign before the digits is ignored. The digits must fit
        // a long long.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            value = value * 10 + (c - '0');
        } else if (c != ',' && c != '.') {
            break;
        }
    }
    return value;
}

} // namespace quorvale::bot
