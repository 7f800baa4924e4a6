/*
 * Maps a stored int to a size and a size to its factor: 2 gives LARGE and 1.25, 3 gives NORMAL and
 * 1.0.
 */
#include "game/persistence/ControlSize.h"

namespace quorvale {

ControlSize ControlSizeFromInt(int value) {
    return value >= 0 && value < kControlSizeCount ? static_cast<ControlSize>(value) : ControlSize::NORMAL;
}

float ControlScale(ControlSize size) {
    switch (size) {
    case ControlSize::SMALL:
        return 0.8f;
    case ControlSize::LARGE:
        return 1.25f;
    case ControlSize::NORMAL:
        break;
    }
    return 1.0f;
}

} // namespace quorvale
