/*
 * Builds the level editor's screen elements and the editor itself, and links them. AddLevelEditor
 * makes the canvas, AddPanel fills it with the brush panel, the status line and the hidden key
 * list, and PictureRow makes one row for each brush. The panel component keeps references to the
 * texts and objects it changes later, while the tile picture is handed up to the editor.
 * Backgrounds, pictures and texts are set not to catch pointers, so they do not take clicks meant
 * for what lies beneath. The editor's object stays inactive until its fields are filled.
 */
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
// Below the score and the hearts, above the joystick's usual place.
constexpr Vec2 kPanelSize{600.0f, 330.0f};
// Measured from the canvas's top-left corner, with negative y going down: the panel covers 40 to
// 640 across and 250 to 580 down.
constexpr Vec2 kPanelPosition{40.0f, -250.0f};
// The panel's height depends on this and on the padding. Two rows end at 20 + 112 + 20 + 112 = 264
// below the top, and the hint line begins at 330 - 10 - 50 = 270, so only 6 units are left between
// them.
constexpr float kPicture = 112.0f;
constexpr float kPadding = 20.0f;
constexpr float kFontSize = 36.0f;
constexpr Vec2 kKeysSize{1200.0f, 600.0f};
// The actions start here and the key names at 40, so a name has 320 units before it runs into its
// action.
constexpr float kKeysColumn = 360.0f;

// The keys and buttons of the editor, and what each does, line by line.
constexpr const char* kKeys = "Left mouse\n"
                              "Right mouse\n"
                              "Middle mouse\n"
                              "Right / Left\n"
                              "Page Up / Down\n"
                              "P / O\n"
                              "Up\n"
                              "Down\n"
                              "C\n"
                              "Tab\n"
                              "G\n"
                              "F2\n"
                              "F1";
// Line by line this must match kKeys, with 13 lines in each. They are two separate texts that line
// up only through the same top and font size, so a line added to one, or long enough to wrap,
// shifts everything below it against the other.
constexpr const char* kKeyActions = "delete the cell's first tile, then its creature\n"
                                    "paint the tile brush\n"
                                    "place the creature brush\n"
                                    "tile brush +1 / -1\n"
                                    "tile brush +10 / -10\n"
                                    "creature brush next / back\n"
                                    "save the level\n"
                                    "reload the saved level\n"
                                    "clear the level (the hero stays)\n"
                                    "edit the next map\n"
                                    "grid on and off\n"
                                    "freeze and unfreeze time: no waves, nothing moves\n"
                                    "show and hide these keys";

ui::TextStyle Style(engine::TextAnchor alignment, engine::Color color = palette::kWhite) {
    ui::TextStyle style;
    style.size = kFontSize;
    style.color = color;
    style.alignment = alignment;
    style.font = engine::FontStyle::Plain;
    // Text too long for its box wraps and runs on below it instead of being cut off, which matters
    // for a status line with a long file path.
    style.horizontal = engine::HorizontalOverflow::Wrap;
    style.vertical = engine::VerticalOverflow::Overflow;
    style.catchesPointers = false;
    return style;
}

// A picture box with its caption to the right, `row` rows from the top of the panel.
engine::Image& PictureRow(Transform& panel, const char* name, int row, engine::Text*& caption) {
    // Each row lies one picture and one gap below the last: row 0 starts at -20 and row 1 at -20 -
    // 132 = -152.
    const float top = -kPadding - static_cast<float>(row) * (kPicture + kPadding);
    RectTransform& frame = ui::Element(panel, std::string(name) + "Frame",
                                       {{0.0f, 1.0f}, {0.0f, 1.0f}, {kPadding, top}, {kPicture, kPicture}});
    frame.gameObject().AddComponent<engine::Image>(palette::kNight).SetRaycastTarget(false);
    RectTransform& picture = ui::Filled(frame.transform(), name, 8.0f);
    auto& image = picture.gameObject().AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    // The caption begins at 20 + 112 + 20 = 152 and is 600 - 152 - 20 = 428 wide, which leaves the
    // same padding on the right.
    const float textLeft = kPadding * 2.0f + kPicture;
    RectTransform& text = ui::Element(
        panel, std::string(name) + "Text",
        {{0.0f, 1.0f}, {0.0f, 1.0f}, {textLeft, top}, {kPanelSize.x - textLeft - kPadding, kPicture}});
    // The caption goes out through the reference parameter because the return value is the
    // picture. It stays empty until the panel shows a brush.
    caption = &ui::AddText(text.gameObject(), "", Style(engine::TextAnchor::MiddleLeft));
    return image;
}

LevelEditorPanel& AddPanel(Transform& canvas, engine::Image*& tileBrushImage) {
    RectTransform& root =
        ui::Element(canvas, "LevelEditorPanel", {{0.0f, 1.0f}, {0.0f, 1.0f}, kPanelPosition, kPanelSize});
    ui::AddPanel(root.gameObject(), {palette::kIndigo}).SetRaycastTarget(false);
    auto& panel = root.gameObject().AddComponent<LevelEditorPanel>();

    engine::Text* tileText = nullptr;
    // This picture goes back to the caller, since the editor sets its sprite; the creature's
    // picture below belongs to the panel.
    tileBrushImage = &PictureRow(root.transform(), "TileBrushImage", 0, tileText);
    engine::Text* creatureText = nullptr;
    panel.creatureImage = PictureRow(root.transform(), "CreatureBrushImage", 1, creatureText);
    // Both pointers start as null and are set by PictureRow, so these lines must come after the
    // two calls.
    panel.tileText = *tileText;
    panel.creatureText = *creatureText;

    RectTransform& hint = ui::Element(
        root.transform(), "KeysHint",
        {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, kPadding / 2.0f}, {kPanelSize.x - kPadding * 2, 50.0f}});
    panel.hintText = ui::AddText(hint.gameObject(), LevelEditorPanel::HINT,
                                 Style(engine::TextAnchor::MiddleLeft, palette::kSilver));

    // A child of the canvas and not of the panel, so it is placed from the middle of the canvas's
    // lower edge. It starts empty and shows nothing until the first status.
    RectTransform& status = ui::Element(canvas, "LevelEditorStatus",
                                        {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 24.0f}, {1800.0f, 60.0f}});
    panel.statusText =
        ui::AddText(status.gameObject(), "", Style(engine::TextAnchor::MiddleCenter, palette::kYellow));

    RectTransform& keys = ui::Element(canvas, "LevelEditorKeys", {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, kKeysSize});
    ui::AddPanel(keys.gameObject(), {palette::kNight}).SetRaycastTarget(false);
    RectTransform& title =
        ui::Element(keys.transform(), "Title",
                    {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -kPadding * 2.0f}, {kKeysSize.x, 50.0f}});
    ui::AddText(title.gameObject(), "LEVEL EDITOR",
                Style(engine::TextAnchor::MiddleCenter, palette::kYellow));
    // The title takes 40 to 90 below the top edge, so the columns, starting at 120, leave a gap of
    // 30.
    const float top = -kPadding * 2.0f - 80.0f;
    // The column is 400 high, while 13 lines at size 36 need at least 468, so both lists depend on
    // the vertical overflow set in Style.
    const Vec2 column{kKeysSize.x - kPadding * 4.0f, kKeysSize.y - 200.0f};
    RectTransform& names =
        ui::Element(keys.transform(), "Keys", {{0.0f, 1.0f}, {0.0f, 1.0f}, {kPadding * 2.0f, top}, column});
    ui::AddText(names.gameObject(), kKeys, Style(engine::TextAnchor::UpperLeft, palette::kSky));
    RectTransform& actions =
        ui::Element(keys.transform(), "Actions", {{0.0f, 1.0f}, {0.0f, 1.0f}, {kKeysColumn, top}, column});
    ui::AddText(actions.gameObject(), kKeyActions, Style(engine::TextAnchor::UpperLeft));
    // Hidden until F1 is pressed; the panel needs the reference to find the list and switch it on.
    keys.gameObject().SetActive(false);
    panel.keysList = keys.gameObject();
    return panel;
}

} // namespace

LevelEditor& AddLevelEditor(engine::Scene& scene, bool savesLevel) {
    auto& canvas = scene.CreateGameObject("LevelEditorCanvas").AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(kEditorSortingOrder);
    engine::Image* tileBrushImage = nullptr;
    LevelEditorPanel& panel = AddPanel(canvas.transform(), tileBrushImage);

    // Made active once the editor knows its image and panel.
    engine::GameObject& object = scene.CreateGameObject("LevelEditor");
    // Inactive before the component is added, so that Awake waits for the activation below. Awake
    // shows or hides the image and the panel and fills in the first brushes; run earlier, it would
    // find neither and skip them.
    object.SetActive(false);
    auto& editor = object.AddComponent<LevelEditor>();
    editor.savesLevel = savesLevel;
    // The pointer was set by AddPanel above, which must therefore run before this line.
    editor.tileBrushImage = *tileBrushImage;
    editor.panel = panel;
    object.SetActive(true);
    return editor;
}

} // namespace quorvale
