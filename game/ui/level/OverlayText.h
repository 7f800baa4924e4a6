#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

#include <string>

namespace quorvale {

// One rising text: it starts the rise of its object at creation, shows its label for two seconds
// and then destroys its object.
class OverlayText : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "WaveDisplay";
    static constexpr float DISPLAY_SECONDS = 2.0f;

    bool animating = false;
    engine::Weak<engine::Text> text;

    static OverlayText* Get();

    void Awake() override;
    void Update() override;
    void Display(const std::string& shown);

private:
    engine::Routine DisplayThenVanish(std::string shown);
};

} // namespace quorvale
