#include "game/scenes/ComfortSettingsLayout.h"

#include "assets/Palette.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/ComfortSettingsControllers.h"
#include "game/scenes/MenuDialogsLayout.h"
#include "game/scenes/MenuLayoutWidgets.h"
#include "game/ui/common/TextLocalizer.h"
#include "game/ui/common/UiKit.h"

#include <string>

namespace quorvale {
namespace {

using engine::RectTransform;
using engine::Transform;
using engine::Vec2;

constexpr Vec2 kDialogSize{1000.0f, 720.0f};
constexpr Vec2 kRowSize{820.0f, 120.0f};
constexpr float kLabelFontSize = 52.0f;
constexpr Vec2 kSizeButton{110.0f, 90.0f};
constexpr float kSizeButtonGap = 16.0f;

RectTransform& AddRow(Transform& panel, const char* name, float y, const char* key, float labelRight) {
    RectTransform& row = ui::Element(panel, name, {.position = {0, y}, .size = kRowSize});
    ui::AddPanel(row.gameObject(), {.color = palette::kNight, .texel = 6.0f});
    RectTransform& label = ui::Element(row.transform(), "Label", {});
    label.Stretch(40, 0, labelRight, 0);
    ui::AddText(label.gameObject(), "",
                {.size = kLabelFontSize,
                 .color = palette::kIce,
                 .alignment = engine::TextAnchor::MiddleLeft,
                 .horizontal = engine::HorizontalOverflow::Overflow,
                 .catchesPointers = false});
    label.gameObject().AddComponent<TextLocalizer>(key);
    return row;
}

void AddToggleRow(Transform& panel, const char* name, float y, const char* key, ComfortToggleType type) {
    RectTransform& row = AddRow(panel, name, y, key, 260.0f);
    AddSwitch(row, {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-30, 0}, .size = {170, 80}});
    row.gameObject().AddComponent<ComfortToggleController>(type);
}

void AddControlSizeRow(Transform& panel, float y) {
    RectTransform& row = AddRow(panel, "ControlSizeRow", y, "menu_text_control_size", 420.0f);
    auto& selector = row.gameObject().AddComponent<ControlSizeSelector>();
    selector.selectedColor = palette::kTeal;
    selector.idleColor = palette::kSlate;
    const char* names[kControlSizeCount] = {"SmallButton", "NormalButton", "LargeButton"};
    const char* keys[kControlSizeCount] = {"menu_text_size_small", "menu_text_size_normal",
                                           "menu_text_size_large"};
    for (int i = 0; i < kControlSizeCount; ++i) {
        const float fromRight =
            30.0f + static_cast<float>(kControlSizeCount - 1 - i) * (kSizeButton.x + kSizeButtonGap);
        RectTransform& rect = ui::Element(
            row.transform(), names[i],
            {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-fromRight, 0}, .size = kSizeButton});
        selector.buttons[static_cast<size_t>(i)] = &AddTextButton(rect, selector.idleColor, keys[i], 48.0f);
        if (Transform* face = rect.transform().Find("Face")) {
            selector.faces[static_cast<size_t>(i)] = face->gameObject().GetComponent<engine::Image>();
        }
    }
}

} // namespace

void AddComfortSettings(DialogController& settingsDialog) {
    Transform* holder = settingsDialog.transform().parent();
    if (holder == nullptr) {
        return;
    }
    auto& comfort = AddDialog<ComfortSettingsDialogController>(*holder, "ComfortSettingsDialog", kDialogSize,
                                                               "menu_text_comfort");
    Transform& panel = DialogPanel(comfort);
    AddControlSizeRow(panel, 140.0f);
    AddToggleRow(panel, "BatterySaverRow", 0.0f, "menu_text_battery_saver", ComfortToggleType::BATTERY_SAVER);
    AddToggleRow(panel, "ReadableCrowdsRow", -140.0f, "menu_text_readable_crowds",
                 ComfortToggleType::READABLE_CROWDS);
    AddDialogText(panel, "Hint", -265.0f, {900.0f, 100.0f}, 36.0f, palette::kSilver)
        .gameObject()
        .AddComponent<TextLocalizer>("menu_text_comfort_hint");

    RectTransform& open =
        ui::Element(DialogPanel(settingsDialog), "ComfortButton",
                    {.anchor = {0, 1}, .pivot = {0, 1}, .position = {24, -40}, .size = {170, 100}});
    const engine::Weak<ComfortSettingsDialogController> shown(&comfort);
    AddTextButton(open, palette::kTeal, "menu_text_comfort", 30.0f).onClick.AddListener([shown] {
        if (shown) {
            shown->Show();
        }
    });
}

} // namespace quorvale
