/*
 * Ties the device switches to the stored user data and the storage label to the state the platform
 * reports. A switch loads its stored value in Awake, and a change by the player is saved and then
 * read back. The label is polled each frame but rewritten only when the state differs from the one
 * last shown.
 */
#include "game/menu/DeviceSettingsControllers.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/FullscreenRequest.h"
#include "engine/platform/Vibrator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menu/MenuAssets.h"
#include "game/persistence/UserData.h"
#include "game/ui/common/AudioSourceExtension.h"
#include "game/ui/common/Loc.h"

namespace quorvale {

bool DeviceToggleController::Offered(DeviceToggleType type) {
    return type == DeviceToggleType::VIBRATION ? engine::Vibrator::Current().available()
                                               : engine::FullscreenRequest::Current().available();
}

void DeviceToggleController::Awake() {
    toggle = gameObject().GetComponent<engine::Toggle>();
    if (engine::Toggle* own = toggle.get()) {
        // Set without notifying, so that showing the stored value neither plays the click nor
        // saves it again.
        own->SetIsOnWithoutNotify(IsOn());
        own->onValueChanged.AddListener(*this, [this](bool value) { OnValueChanged(value); });
    }
}

bool DeviceToggleController::IsOn() const {
    const UserData& data = UserData::Get();
    return type == DeviceToggleType::VIBRATION ? static_cast<bool>(data.vibration)
                                               : static_cast<bool>(data.fullscreen);
}

void DeviceToggleController::OnValueChanged(bool value) {
    MenuAssets* assets = MenuAssets::Get();
    // Without menu assets or their click source the change is silent but still saved.
    if (engine::AudioSource* click = assets != nullptr ? assets->clickAudioSource.get() : nullptr) {
        AudioSourceExtension::PlaySound(*click);
    }
    UserData& data = UserData::Get();
    if (type == DeviceToggleType::VIBRATION) {
        data.SaveVibration(value);
    } else {
        data.SaveFullscreen(value);
    }
    if (engine::Toggle* own = toggle.get()) {
        // Shows what the data now holds; notifying here would call this method again from within
        // itself.
        own->SetIsOnWithoutNotify(IsOn());
    }
}

const char* StorageKeepingText::KeyFor(engine::StorageKeeping keeping) {
    switch (keeping) {
    case engine::StorageKeeping::Kept:
        return "menu_text_storage_kept";
    case engine::StorageKeeping::MayBeCleared:
        return "menu_text_storage_may_clear";
    case engine::StorageKeeping::NotAsked:
        return "menu_text_storage_not_asked";
    case engine::StorageKeeping::NotApplicable:
        // Falls out of the switch to the null key, which Update turns into an empty label.
        break;
    }
    return nullptr;
}

// The browser's answer may come while the settings are open.
void StorageKeepingText::Update() {
    const engine::StorageKeeping keeping = engine::PersistentStorage::Current().keeping();
    // shown_ starts empty and equals no state, so the first update always gets past this check and
    // fills the label.
    if (shown_ == keeping) {
        return;
    }
    shown_ = keeping;
    if (engine::Text* label = text.get()) {
        const char* key = KeyFor(keeping);
        label->SetText(key != nullptr ? Loc::Get(key) : "");
    }
}

} // namespace quorvale
