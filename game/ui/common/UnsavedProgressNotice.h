#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace engine {
class Transform;
} // namespace engine

namespace quorvale {

// Tells the player, for a few seconds, that progress can no longer be saved (a full disk, a data
// folder that cannot be written), once for each spell of failed saves. Reads the user data every
// frame, as the HUD does, and keeps real time so that a paused or ended round still hides it.
class UnsavedProgressNotice : public engine::Component {
public:
    static constexpr float SHOW_SECONDS = 4.0f;
    static constexpr const char* TEXT_EN = "PROGRESS CANNOT BE SAVED";
    static constexpr const char* TEXT_DE = "FORTSCHRITT KANN NICHT GESPEICHERT WERDEN";

    // The label on the same object must exist before this component is added.
    void Awake() override;
    void Update() override;

    bool showing() const { return hideAt_ > 0.0; }

private:
    engine::Weak<engine::Text> label_;
    double hideAt_ = 0.0;
};

// The hidden notice label, centred near the top of the canvas.
void AddUnsavedProgressNotice(engine::Transform& canvas);

} // namespace quorvale
