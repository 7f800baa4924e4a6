/*
 * Builds interface objects in two layers: Element and Filled create a child with a placed
 * rectangle, and the Add functions put texts, images and buttons on an object. Label and AddBlock
 * combine both, so a whole button comes from a rectangle, its look and a caption.
 */
#include "game/ui/common/UiKit.h"

#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace quorvale::ui {
namespace {

engine::Sprite PanelSprite() {
    return engine::Sprite::Whole(engine::Resources::Load<engine::Texture>("UI/panel"));
}

engine::RectTransform& Child(engine::Transform& parent, const std::string& name) {
    return parent.gameObject().scene().CreateGameObject(name, &parent).AddComponent<engine::RectTransform>();
}

} // namespace

engine::RectTransform& Element(engine::Transform& parent, const std::string& name, const Place& place) {
    // The anchor is passed as both corners, which pins the rectangle to one point, so its size
    // stays place.size whatever the parent's size.
    return Child(parent, name).Set(place.anchor, place.anchor, place.pivot, place.position, place.size);
}

engine::RectTransform& Filled(engine::Transform& parent, const std::string& name, float inset) {
    return Child(parent, name).Stretch(inset, inset, inset, inset);
}

TextStyle Caption(float size, engine::Color color, engine::TextAnchor alignment) {
    // The fields not named keep their TextStyle defaults: the pixel font, and truncation for text
    // that is too tall.
    return {.size = size,
            .color = color,
            .alignment = alignment,
            .horizontal = engine::HorizontalOverflow::Overflow,
            .catchesPointers = false};
}

engine::Text& Label(engine::Transform& parent, const std::string& text, const TextStyle& style,
                    engine::Vec2 offset) {
    engine::RectTransform& rect = Filled(parent, "Label");
    // Moves the label after it has been stretched, so it keeps the parent's size and is only
    // shifted.
    rect.SetAnchoredPosition(offset);
    return AddText(rect.gameObject(), text, style);
}

engine::Text& AddText(engine::GameObject& object, const std::string& text, const TextStyle& style) {
    auto& label = object.AddComponent<engine::Text>(text, style.size, style.font);
    label.SetColor(style.color);
    label.SetAlignment(style.alignment);
    label.SetHorizontalOverflow(style.horizontal);
    label.SetVerticalOverflow(style.vertical);
    label.SetRaycastTarget(style.catchesPointers);
    return label;
}

engine::Image& AddPanel(engine::GameObject& object, const PanelStyle& style) {
    auto& image = object.AddComponent<engine::Image>(PanelSprite(), style.color);
    // The borders are 3 texels wide, so the default of 6 units per texel draws them 18 canvas
    // units wide.
    image.SetSliced({3, 3, 3, 3}, style.texel);
    return image;
}

engine::RectTransform& AddBlock(engine::RectTransform& rect, const BlockStyle& style) {
    // The outline is an image over the whole rectangle, of which the inset face leaves only the
    // rim visible: an outline of 6 on a 100 by 100 block leaves a face of 88 by 88. This image
    // alone decides whether the block catches pointers.
    rect.gameObject().AddComponent<engine::Image>(style.outlineColor).SetRaycastTarget(style.catchesPointers);
    engine::RectTransform& face = Filled(rect.transform(), "Face", style.outline);
    face.gameObject().AddComponent<engine::Image>(style.face).SetRaycastTarget(false);
    return face;
}

engine::Button& AddButton(engine::RectTransform& rect, const std::string& caption, const TextStyle& style) {
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    Label(rect.transform(), caption, style);
    return button;
}

} // namespace quorvale::ui
