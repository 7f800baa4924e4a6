/*
 * Builds three rows on a settings panel: one with a button for each control size, then two on/off
 * switches. Each row gets its label from AddSettingRow and a controller component that is told
 * which setting it serves or which buttons it drives.
 */
#include "game/scenes/ComfortSettingsLayout.h"

#include "assets/Palette.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/ComfortSettingsControllers.h"
#include "game/scenes/MenuDialogsLayout.h"
#include "game/scenes/MenuLayoutWidgets.h"
#include "game/ui/common/UiKit.h"

namespace quorvale {
namespace {

using engine::RectTransform;
using engine::Transform;
using engine::Vec2;

constexpr float kSwitchLabelRight = 260.0f;
// The size buttons reach 30 + 3 * 110 + 2 * 16 = 392 units in from the row's right edge, so this
// has to grow with their width, gap or number.
constexpr float kChoiceLabelRight = 420.0f;
constexpr Vec2 kSizeButton{110.0f, 80.0f};
constexpr float kSizeButtonGap = 16.0f;

void AddToggleRow(Transform& panel, const char* name, float y, const char* key, ComfortToggleType type) {
    RectTransform& row = AddSettingRow(panel, name, y, key, kSwitchLabelRight);
    AddSwitch(row, kRowSwitch);
    row.gameObject().AddComponent<ComfortToggleController>(type);
}

void AddControlSizeRow(Transform& panel, float y) {
    RectTransform& row =
        AddSettingRow(panel, "ControlSizeRow", y, "menu_text_control_size", kChoiceLabelRight);
    auto& selector = row.gameObject().AddComponent<ControlSizeSelector>();
    selector.selectedColor = palette::kTeal;
    selector.idleColor = palette::kSlate;
    // Both arrays follow the order of the ControlSize values, as the loop index also picks the
    // selector's slot.
    const char* names[kControlSizeCount] = {"SmallButton", "NormalButton", "LargeButton"};
    const char* keys[kControlSizeCount] = {"menu_text_size_small", "menu_text_size_normal",
                                           "menu_text_size_large"};
    for (int i = 0; i < kControlSizeCount; ++i) {
        // Measured from the row's right edge to the button's right edge: 282, 156 and 30, which
        // puts the small size leftmost.
        const float fromRight =
            30.0f + static_cast<float>(kControlSizeCount - 1 - i) * (kSizeButton.x + kSizeButtonGap);
        RectTransform& rect = ui::Element(
            row.transform(), names[i],
            {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-fromRight, 0}, .size = kSizeButton});
        selector.buttons[static_cast<size_t>(i)] = &AddTextButton(rect, selector.idleColor, keys[i], 48.0f);
        // The face is looked up by name; without such a child the selector's slot is left as it
        // was.
        if (Transform* face = rect.transform().Find("Face")) {
            selector.faces[static_cast<size_t>(i)] = face->gameObject().GetComponent<engine::Image>();
        }
    }
}

} // namespace

void AddComfortSettings(Transform& panel, float firstRowY, float rowPitch) {
    AddControlSizeRow(panel, firstRowY);
    AddToggleRow(panel, "BatterySaverRow", firstRowY - rowPitch, "menu_text_battery_saver",
                 ComfortToggleType::BATTERY_SAVER);
    AddToggleRow(panel, "ReadableCrowdsRow", firstRowY - 2 * rowPitch, "menu_text_readable_crowds",
                 ComfortToggleType::READABLE_CROWDS);
}

} // namespace quorvale
