/*
 * A routine divides all frames so far by all seconds so far and writes the quotient to the text on
 * the same object, so a short stutter barely moves the figure late in a session.
 */
#include "game/ui/level/FpsCount.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/core/Features.h"

#include <sstream>

namespace quorvale {

void FpsCount::Awake() {
    text = gameObject().GetComponent<engine::Text>();
    if (Features::Get().fpsCount) {
        StartRoutine(UpdateFps());
    } else {
        gameObject().SetActive(false);
    }
}

engine::Routine FpsCount::UpdateFps() {
    while (true) {
        const double seconds = engine::Time::time();
        // At time zero there is nothing to divide by; later, 600 frames in 10 seconds give 60.
        if (engine::Text* label = text.get(); label != nullptr && seconds > 0.0) {
            std::ostringstream average;
            average << static_cast<float>(static_cast<double>(engine::Time::frameCount()) / seconds);
            label->SetText(average.str());
        }
        co_await engine::Wait(UPDATE_SECONDS);
    }
}

} // namespace quorvale
