#pragma once

#include "assets/Palette.h"
#include "engine/core/Math.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Transform;
} // namespace engine

// The building blocks every screen of the game is laid out with. Helpers that make a child object
// are named after what they make; the Add* ones put components on an object that already exists.
namespace quorvale::ui {

// Where a rectangle sits in its parent: pinned to one anchor point of the parent, placed by its own
// pivot at `position` from that point, `size` canvas units large.
struct Place {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 position{};
    engine::Vec2 size{};
};

struct TextStyle {
    float size = 40.0f;
    engine::Color color = palette::kWhite;
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
    engine::FontStyle font = engine::FontStyle::Pixel;
    engine::HorizontalOverflow horizontal = engine::HorizontalOverflow::Wrap;
    engine::VerticalOverflow vertical = engine::VerticalOverflow::Truncate;
    // Off for texts over the play field, so that taps reach the controls below.
    bool catchesPointers = true;
};

// The rounded, outlined panel of the interface, tinted; its edges keep `texel` canvas units per
// texel however large it is stretched.
struct PanelStyle {
    engine::Color color = palette::kWhite;
    float texel = 6.0f;
};

// The flat pixel-style block: a face inside an outline `outline` canvas units wide.
struct BlockStyle {
    engine::Color face = palette::kIndigo;
    engine::Color outlineColor = palette::kNight;
    float outline = 6.0f;
    // Off for decoration, so pointers pass through to what lies below.
    bool catchesPointers = true;
};

// A one-line caption of a card or a sign: it runs past its box rather than wrap, and lets taps
// through to the button or card below it.
TextStyle Caption(float size, engine::Color color,
                  engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

engine::RectTransform& Element(engine::Transform& parent, const std::string& name, const Place& place);
// A rectangle over the whole parent, less `inset` canvas units on every side.
engine::RectTransform& Filled(engine::Transform& parent, const std::string& name, float inset = 0.0f);
// A text on a child that fills the parent, moved by `offset` (a drop shadow is a second label).
engine::Text& Label(engine::Transform& parent, const std::string& text, const TextStyle& style,
                    engine::Vec2 offset = {});

engine::Text& AddText(engine::GameObject& object, const std::string& text, const TextStyle& style);
engine::Image& AddPanel(engine::GameObject& object, const PanelStyle& style);
// Returns the face, a child that the block's contents can fill.
engine::RectTransform& AddBlock(engine::RectTransform& rect, const BlockStyle& style);
// Makes an element with its look (a panel or a block) a button with a caption.
engine::Button& AddButton(engine::RectTransform& rect, const std::string& caption, const TextStyle& style);

} // namespace quorvale::ui
