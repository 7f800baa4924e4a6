/*
 * Ties a switch to the setting its type picks. UpdateUi copies the stored value to the switch; a
 * tap goes the other way through OnValueChanged, which plays the click, saves the value, starts or
 * stops the menu music for the music type, and then reads the setting back.
 */
#include "game/menu/SettingsToggleController.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/core/Logger.h"
#include "game/menu/MenuAssets.h"
#include "game/menu/MenuManager.h"
#include "game/persistence/UserData.h"
#include "game/ui/common/AudioSourceExtension.h"

#include <string>

namespace quorvale {
namespace {

void LogInvalidType(SettingsToggleType type) {
    Logger::LogError("Invalid settings toggle type: " + std::to_string(static_cast<int>(type)));
}

void PlayClick() {
    // Plays nothing when the menu assets or their click source do not exist.
    MenuAssets* assets = MenuAssets::Get();
    if (engine::AudioSource* click = assets != nullptr ? assets->clickAudioSource.get() : nullptr) {
        AudioSourceExtension::PlaySound(*click);
    }
}

void ApplyMusic(bool on) {
    MenuManager* manager = MenuManager::Get();
    engine::AudioSource* music = manager != nullptr ? manager->MenuMusic() : nullptr;
    // Without a manager or its music there is nothing to switch; the setting has been saved by
    // then all the same.
    if (music == nullptr) {
        return;
    }
    // Starts only music that is silent and stops only music that plays, so repeating a value does
    // not restart the track.
    if (on && !music->isPlaying()) {
        AudioSourceExtension::PlayMusic(*music, *manager);
    } else if (!on && music->isPlaying()) {
        music->Stop();
    }
}

} // namespace

void SettingsToggleController::Awake() {
    toggle = gameObject().GetComponent<engine::Toggle>();
    if (engine::Toggle* own = toggle.get()) {
        own->onValueChanged.AddListener(*this, [this](bool value) { OnValueChanged(value); });
    }
    UpdateUi();
}

bool SettingsToggleController::IsOn() const {
    const UserData& data = UserData::Get();
    switch (type) {
    case SettingsToggleType::SOUNDS:
        return data.sounds;
    case SettingsToggleType::MUSIC:
        return data.music;
    case SettingsToggleType::SWAP_CONTROLS:
        return data.swapControls;
    }
    // Reached only with a value outside the enum, since each listed type returns above.
    LogInvalidType(type);
    return false;
}

void SettingsToggleController::UpdateUi() {
    if (engine::Toggle* own = toggle.get()) {
        // Without notifying, or filling the switch would run OnValueChanged, with its click and
        // its save.
        own->SetIsOnWithoutNotify(IsOn());
    }
}

void SettingsToggleController::OnValueChanged(bool value) {
    // Before the value is stored: switching sounds off still clicks, switching them on is silent.
    PlayClick();
    UserData& data = UserData::Get();
    switch (type) {
    case SettingsToggleType::SWAP_CONTROLS:
        data.SaveSwapControls(value);
        break;
    case SettingsToggleType::MUSIC:
        data.SaveMusic(value);
        ApplyMusic(value);
        break;
    case SettingsToggleType::SOUNDS:
        data.SaveSounds(value);
        break;
    default:
        LogInvalidType(type);
        break;
    }
    UpdateUi();
}

} // namespace quorvale
