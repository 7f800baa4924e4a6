#pragma once

namespace quorvale {

// How large the touch controls are drawn, for smaller and larger hands.
enum class ControlSize { SMALL = 0, NORMAL = 1, LARGE = 2 };

inline constexpr int kControlSizeCount = 3;

// Stored values that name no size read as the normal one.
ControlSize ControlSizeFromInt(int value);
// The factor on every size, position and range of the controls.
float ControlScale(ControlSize size);

} // namespace quorvale
