#pragma once

namespace engine {
class Transform;
}

namespace quorvale {

// The comfort rows of the settings dialog, one below the other from `firstRowY` on its panel:
// the control size, the battery saver and readable crowds.
void AddComfortSettings(engine::Transform& panel, float firstRowY, float rowPitch);

} // namespace quorvale
