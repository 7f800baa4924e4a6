#pragma once

#include "engine/platform/PersistentStorage.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <optional>

namespace engine {
class Text;
class Toggle;
} // namespace engine

namespace quorvale {

enum class DeviceToggleType { VIBRATION = 0, FULLSCREEN = 1 };

// A switch of the settings for something the device may lack: offered only where it has it.
class DeviceToggleController : public engine::Component {
public:
    explicit DeviceToggleController(DeviceToggleType type) : type(type) {}

    // Whether the device has what the switch turns on.
    static bool Offered(DeviceToggleType type);

    DeviceToggleType type;
    engine::Weak<engine::Toggle> toggle;

    // Takes the switch on its own object, which must exist already.
    void Awake() override;
    bool IsOn() const;
    void OnValueChanged(bool value);
};

// Says whether the browser keeps the game's storage, as it stands; hidden where that does not apply.
class StorageKeepingText : public engine::Component {
public:
    static const char* KeyFor(engine::StorageKeeping keeping);

    engine::Weak<engine::Text> text;

    void Update() override;

private:
    std::optional<engine::StorageKeeping> shown_;
};

} // namespace quorvale
