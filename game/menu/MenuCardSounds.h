#pragma once

namespace quorvale {

// The cards' sounds, from the menu assets; silent when the scene has none.
void PlayMenuClickSound();
// A purchase's jingle: the menu music starts again from silence so that the unlock sound stands out.
void PlayUnlockJingle();

} // namespace quorvale
