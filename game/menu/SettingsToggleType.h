/*
 * Names the settings that a switch of the settings dialog can stand for.
 */
#pragma once

namespace quorvale {

enum class SettingsToggleType { SOUNDS = 0, MUSIC = 1, SWAP_CONTROLS = 2 };

} // namespace quorvale
