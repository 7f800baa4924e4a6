#include "game/scenes/DeviceSettingsLayout.h"

#include "assets/Palette.h"
#include "engine/platform/PersistentStorage.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/DeviceSettingsControllers.h"
#include "game/menu/ProgressBackupController.h"
#include "game/menu/SettingsDialogController.h"
#include "game/scenes/MenuDialogsLayout.h"
#include "game/scenes/MenuLayoutWidgets.h"
#include "game/ui/common/UiKit.h"

namespace quorvale {
namespace {

using engine::RectTransform;
using engine::Transform;
using engine::Vec2;

// The first column's panel is 1000 wide; both together fit a 16:9 screen.
constexpr float kFirstColumnWidth = 1000.0f;
constexpr float kColumnGap = 10.0f;
constexpr Vec2 kPanelSize{900.0f, 1040.0f};
constexpr float kFirstRowY = 316.0f;
constexpr float kRowPitch = 108.0f;
constexpr Vec2 kRowSize{820.0f, 100.0f};
constexpr float kSwitchLabelRight = 260.0f;

void AddToggleRow(Transform& panel, const char* name, float y, const char* key, DeviceToggleType type) {
    RectTransform& row = AddSettingRow(panel, name, y, key, kSwitchLabelRight);
    AddSwitch(row, kRowSwitch);
    row.gameObject().AddComponent<DeviceToggleController>(type);
}

engine::Button& AddButtonRow(Transform& panel, const char* name, float y, engine::Color face,
                             const char* key) {
    RectTransform& row = ui::Element(panel, name, {.position = {0, y}, .size = kRowSize});
    return AddTextButton(row, face, key, 52.0f);
}

} // namespace

void AddDeviceSettings(SettingsDialogController& dialog) {
    Transform& first = DialogPanel(dialog);
    auto* firstRect = first.gameObject().GetComponent<RectTransform>();
    const float total = kFirstColumnWidth + kColumnGap + kPanelSize.x;
    firstRect->SetAnchoredPosition({-total * 0.5f + kFirstColumnWidth * 0.5f, 0});
    RectTransform& panel =
        ui::Element(*first.parent(), "DevicePanel",
                    {.position = {total * 0.5f - kPanelSize.x * 0.5f, 0}, .size = kPanelSize});
    ui::AddPanel(panel.gameObject(), {.color = palette::kIndigo, .texel = 8.0f});
    Transform& rows = panel.transform();

    float y = kFirstRowY;
    for (const auto& [type, name, key] :
         {std::tuple{DeviceToggleType::VIBRATION, "VibrationRow", "menu_text_vibration"},
          std::tuple{DeviceToggleType::FULLSCREEN, "FullscreenRow", "menu_text_fullscreen"}}) {
        if (DeviceToggleController::Offered(type)) {
            AddToggleRow(rows, name, y, key, type);
            y -= kRowPitch;
        }
    }
    auto& backup = panel.gameObject().AddComponent<ProgressBackupController>();
    const engine::Weak<ProgressBackupController> controller(&backup);
    AddButtonRow(rows, "BackUpButton", y, palette::kTeal, "menu_text_backup")
        .onClick.AddListener([controller] {
            if (controller) {
                controller->BackUp();
            }
        });
    y -= kRowPitch;
    AddButtonRow(rows, "RestoreButton", y, palette::kBlue, "menu_text_restore")
        .onClick.AddListener([controller] {
            if (controller) {
                controller->Restore();
            }
        });
    y -= kRowPitch;
    if (engine::PersistentStorage::Current().keeping() != engine::StorageKeeping::NotApplicable) {
        auto& keeping = panel.gameObject().AddComponent<StorageKeepingText>();
        keeping.text =
            &AddDialogText(rows, "StorageKeeping", y - 20.0f, {kRowSize.x, 140.0f}, 36.0f, palette::kSilver);
    }
    dialog.transform().parent()->gameObject().AddComponent<ProgressRestoredNotice>();
}

} // namespace quorvale
