#pragma once

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/DialogController.h"
#include "game/ui/common/UiKit.h"

#include <string>

namespace quorvale {

class MenuDialogsController;
class OkayDialogController;

struct MenuDialogs {
    // The dialogs' parent, above the rest of the menu: a buy dialog goes here too.
    engine::Transform* holder = nullptr;
    MenuDialogsController* controller = nullptr;
};

// The frame every dialog shares, switched off: a dimmed backdrop that closes it when tapped, the
// panel, its title (localised from `titleKey` when one is given) and the close cross. The
// backdrop covers the screen; the panel (DialogPanel) stands in the fitted safe area.
DialogController& AddDialogFrame(engine::Transform& holder, const std::string& name, engine::Vec2 panelSize,
                                 const char* titleKey, DialogController& (*attach)(engine::GameObject&));

template <class Dialog>
Dialog& AddDialog(engine::Transform& holder, const std::string& name, engine::Vec2 panelSize,
                  const char* titleKey = nullptr) {
    return static_cast<Dialog&>(AddDialogFrame(
        holder, name, panelSize, titleKey,
        [](engine::GameObject& object) -> DialogController& { return object.AddComponent<Dialog>(); }));
}

engine::Transform& DialogPanel(DialogController& dialog);

// A text of `size` on the dialog's panel, centred at `y`.
engine::Text& AddDialogText(engine::Transform& panel, const std::string& name, float y, engine::Vec2 size,
                            float fontSize, engine::Color color);

// The switch of a settings row, at its right end.
inline constexpr ui::Place kRowSwitch{
    .anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-30, 0}, .size = {170, 80}};

// A row of the settings dialog centred at `y` on its panel: the dark strip and its label,
// localised from `labelKey` and kept `labelRight` canvas units off the row's right end, where the
// row's control goes.
engine::RectTransform& AddSettingRow(engine::Transform& panel, const std::string& name, float y,
                                     const char* labelKey, float labelRight);

// The dialog of a title, a message and CLOSE: the welcome and the rewards.
OkayDialogController& AddOkayDialog(engine::Transform& holder);

// The holder "DialogsController" with the welcome, rating, settings, licences and quests dialogs.
MenuDialogs BuildMenuDialogs(engine::Scene& scene, engine::Transform& ui);

} // namespace quorvale
