/*
 * Binds a settings toggle and a row of size buttons to the stored user data. Awake adds the
 * listeners and shows the stored value; a choice by the player plays the click, saves, and then
 * redraws from the data, so the controls keep no setting of their own.
 */
#include "game/menu/ComfortSettingsControllers.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/menu/MenuAssets.h"
#include "game/persistence/UserData.h"
#include "game/ui/common/AudioSourceExtension.h"

namespace quorvale {
namespace {

// Stays silent when the menu assets or their click source are absent.
void PlayClick() {
    MenuAssets* assets = MenuAssets::Get();
    if (engine::AudioSource* click = assets != nullptr ? assets->clickAudioSource.get() : nullptr) {
        AudioSourceExtension::PlaySound(*click);
    }
}

} // namespace

void ComfortToggleController::Awake() {
    toggle = gameObject().GetComponent<engine::Toggle>();
    if (engine::Toggle* own = toggle.get()) {
        own->onValueChanged.AddListener(*this, [this](bool value) { OnValueChanged(value); });
    }
    UpdateUi();
}

bool ComfortToggleController::IsOn() const {
    const UserData& data = UserData::Get();
    // Any type but BATTERY_SAVER means readable crowds. OnValueChanged splits the same way, so a
    // new type needs a case in both.
    return type == ComfortToggleType::BATTERY_SAVER ? static_cast<bool>(data.batterySaver)
                                                    : static_cast<bool>(data.readableCrowds);
}

void ComfortToggleController::UpdateUi() {
    if (engine::Toggle* own = toggle.get()) {
        // A notifying setter would run OnValueChanged, with its click and its save, just for
        // showing the stored value.
        own->SetIsOnWithoutNotify(IsOn());
    }
}

void ComfortToggleController::OnValueChanged(bool value) {
    PlayClick();
    UserData& data = UserData::Get();
    if (type == ComfortToggleType::BATTERY_SAVER) {
        data.SaveBatterySaver(value);
    } else {
        data.SaveReadableCrowds(value);
    }
    UpdateUi();
}

void ControlSizeSelector::Awake() {
    for (int i = 0; i < kControlSizeCount; ++i) {
        if (engine::Button* button = buttons[static_cast<size_t>(i)].get()) {
            // The button's index is its ControlSize value, so the buttons must be in the order of
            // the enum.
            const auto size = static_cast<ControlSize>(i);
            button->onClick.AddListener(*this, [this, size] { Select(size); });
        }
    }
    UpdateUi();
}

void ControlSizeSelector::Select(ControlSize size) {
    PlayClick();
    UserData::Get().SaveControlSize(size);
    UpdateUi();
}

void ControlSizeSelector::UpdateUi() {
    const auto stored = static_cast<size_t>(UserData::Get().controlSize);
    for (size_t i = 0; i < faces.size(); ++i) {
        if (engine::Image* face = faces[i].get()) {
            // Faces follow the same order as the buttons; a stored value that matches no index
            // leaves them all idle.
            face->SetColor(i == stored ? selectedColor : idleColor);
        }
    }
}

} // namespace quorvale
