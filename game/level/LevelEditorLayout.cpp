#include "game/level/LevelEditorLayout.h"

#include "assets/Palette.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/LevelEditor.h"
#include "game/level/LevelEditorPanel.h"
#include "game/ui/common/UiKit.h"

namespace quorvale {
namespace {

using engine::RectTransform;
using engine::Transform;
using engine::Vec2;

// Over the level's HUD, so that the designer always sees the brushes.
constexpr int kEditorSortingOrder = 20;
constexpr Vec2 kPanelSize{620.0f, 420.0f};
constexpr Vec2 kPanelPosition{40.0f, 40.0f};
constexpr float kPicture = 128.0f;
constexpr float kPadding = 28.0f;
constexpr float kFontSize = 36.0f;
constexpr Vec2 kKeysSize{1240.0f, 820.0f};

constexpr const char* kKeys = "LEVEL EDITOR\n"
                              "left mouse    delete the first tile, then the creature\n"
                              "right mouse   paint the tile brush\n"
                              "middle mouse  place the creature brush\n"
                              "Right / Left  tile brush +1 / -1\n"
                              "Page Up/Down  tile brush +10 / -10\n"
                              "P / O         creature brush next / back\n"
                              "Up            save the level\n"
                              "Down          reload the saved level\n"
                              "C             clear the level (the hero stays)\n"
                              "Tab           edit the next map\n"
                              "G             grid on and off\n"
                              "F1            these keys";

ui::TextStyle Style(engine::TextAnchor alignment, engine::Color color = palette::kWhite) {
    ui::TextStyle style;
    style.size = kFontSize;
    style.color = color;
    style.alignment = alignment;
    style.font = engine::FontStyle::Plain;
    style.horizontal = engine::HorizontalOverflow::Wrap;
    style.vertical = engine::VerticalOverflow::Overflow;
    style.catchesPointers = false;
    return style;
}

// A picture box with its caption to the right, `row` rows from the top of the panel.
engine::Image& PictureRow(Transform& panel, const char* name, int row, engine::Text*& caption) {
    const float top = -kPadding - static_cast<float>(row) * (kPicture + kPadding);
    RectTransform& frame = ui::Element(panel, std::string(name) + "Frame",
                                       {{0.0f, 1.0f}, {0.0f, 1.0f}, {kPadding, top}, {kPicture, kPicture}});
    frame.gameObject().AddComponent<engine::Image>(palette::kNight).SetRaycastTarget(false);
    RectTransform& picture = ui::Filled(frame.transform(), name, 8.0f);
    auto& image = picture.gameObject().AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    const float textLeft = kPadding * 2.0f + kPicture;
    RectTransform& text = ui::Element(
        panel, std::string(name) + "Text",
        {{0.0f, 1.0f}, {0.0f, 1.0f}, {textLeft, top}, {kPanelSize.x - textLeft - kPadding, kPicture}});
    caption = &ui::AddText(text.gameObject(), "", Style(engine::TextAnchor::MiddleLeft));
    return image;
}

LevelEditorPanel& AddPanel(Transform& canvas, engine::Image*& tileBrushImage) {
    RectTransform& root =
        ui::Element(canvas, "LevelEditorPanel", {{0.0f, 0.5f}, {0.0f, 0.5f}, kPanelPosition, kPanelSize});
    ui::AddPanel(root.gameObject(), {palette::kIndigo}).SetRaycastTarget(false);
    auto& panel = root.gameObject().AddComponent<LevelEditorPanel>();

    engine::Text* tileText = nullptr;
    tileBrushImage = &PictureRow(root.transform(), "TileBrushImage", 0, tileText);
    engine::Text* creatureText = nullptr;
    panel.creatureImage = PictureRow(root.transform(), "CreatureBrushImage", 1, creatureText);
    panel.tileText = *tileText;
    panel.creatureText = *creatureText;

    RectTransform& hint =
        ui::Element(root.transform(), "KeysHint",
                    {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, kPadding}, {kPanelSize.x - kPadding * 2, 60.0f}});
    ui::AddText(hint.gameObject(), "F1 keys", Style(engine::TextAnchor::MiddleLeft, palette::kSilver));

    RectTransform& status = ui::Element(canvas, "LevelEditorStatus",
                                        {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 24.0f}, {1800.0f, 60.0f}});
    panel.statusText =
        ui::AddText(status.gameObject(), "", Style(engine::TextAnchor::MiddleCenter, palette::kYellow));

    RectTransform& keys = ui::Element(canvas, "LevelEditorKeys", {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, kKeysSize});
    ui::AddPanel(keys.gameObject(), {palette::kNight}).SetRaycastTarget(false);
    RectTransform& list = ui::Filled(keys.transform(), "List", kPadding * 2.0f);
    ui::AddText(list.gameObject(), kKeys, Style(engine::TextAnchor::UpperLeft));
    keys.gameObject().SetActive(false);
    panel.keysList = keys.gameObject();
    return panel;
}

} // namespace

LevelEditor& AddLevelEditor(engine::Scene& scene) {
    auto& canvas = scene.CreateGameObject("LevelEditorCanvas").AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(kEditorSortingOrder);
    engine::Image* tileBrushImage = nullptr;
    LevelEditorPanel& panel = AddPanel(canvas.transform(), tileBrushImage);

    // Made active once the editor knows its image and panel.
    engine::GameObject& object = scene.CreateGameObject("LevelEditor");
    object.SetActive(false);
    auto& editor = object.AddComponent<LevelEditor>();
    editor.tileBrushImage = *tileBrushImage;
    editor.panel = panel;
    object.SetActive(true);
    return editor;
}

} // namespace quorvale
