/*
 * Builds the dialog for the device and progress settings, and the button that opens it.
 * AddDeviceSettings puts the dialog beside the settings dialog under the same parent and links the
 * two through the click listener of the corner button. The rows are stacked by one running height
 * that moves down after each row placed, so a toggle the device does not offer leaves no gap. The
 * listeners hold weak references, so a press does nothing once its target is gone.
 */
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

constexpr Vec2 kPanelSize{1000.0f, 780.0f};
constexpr float kFirstRowY = 196.0f;
// Button rows are 100 high, so this pitch leaves a gap of 8 between them.
constexpr float kRowPitch = 108.0f;
constexpr Vec2 kRowSize{820.0f, 100.0f};
constexpr float kSwitchLabelRight = 260.0f;
// The corner button mirrors the settings' close cross.
constexpr float kCornerSize = 110.0f;
// The button hangs from the panel's top left corner, so with its size of 110 it covers 30 to 140
// from both edges.
constexpr float kCornerInset = 30.0f;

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

DialogController& AddDeviceDialog(Transform& holder) {
    auto& dialog = AddDialog<DialogController>(holder, "DeviceSettingsDialog", kPanelSize, "menu_text_more");
    Transform& rows = DialogPanel(dialog);
    // With both toggles offered they stand at 196 and 88, the buttons at -20 and -128 and the
    // storage text at -256. With neither, the buttons take 196 and 88 and the text -40.
    float y = kFirstRowY;
    for (const auto& [type, name, key] :
         {std::tuple{DeviceToggleType::VIBRATION, "VibrationRow", "menu_text_vibration"},
          std::tuple{DeviceToggleType::FULLSCREEN, "FullscreenRow", "menu_text_fullscreen"}}) {
        if (DeviceToggleController::Offered(type)) {
            AddToggleRow(rows, name, y, key, type);
            y -= kRowPitch;
        }
    }
    auto& backup = rows.gameObject().AddComponent<ProgressBackupController>();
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
    // Where keeping does not apply, neither the text nor its component is created.
    if (engine::PersistentStorage::Current().keeping() != engine::StorageKeeping::NotApplicable) {
        auto& keeping = rows.gameObject().AddComponent<StorageKeepingText>();
        keeping.text =
            &AddDialogText(rows, "StorageKeeping", y - 20.0f, {kRowSize.x, 140.0f}, 36.0f, palette::kSilver);
    }
    return dialog;
}

} // namespace

void AddDeviceSettings(SettingsDialogController& settings) {
    // The settings dialog must already hang under a parent, which then holds both dialogs.
    Transform& holder = *settings.transform().parent();
    const engine::Weak<DialogController> device(&AddDeviceDialog(holder));
    RectTransform& corner = ui::Element(DialogPanel(settings), "MoreButton",
                                        {.anchor = {0, 1},
                                         .pivot = {0, 1},
                                         .position = {kCornerInset, -kCornerInset},
                                         .size = {kCornerSize, kCornerSize}});
    RectTransform& face = ui::AddBlock(corner, {.face = palette::kViolet});
    AddIcon(face.transform(), MenuIcon::SETTINGS, 72.0f);
    corner.gameObject().AddComponent<engine::Button>().onClick.AddListener([device] {
        if (device) {
            device->Show();
        }
    });
    holder.gameObject().AddComponent<ProgressRestoredNotice>();
}

} // namespace quorvale
