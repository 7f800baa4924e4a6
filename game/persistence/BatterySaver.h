#pragma once

namespace quorvale {

// The battery saver's frame rate; the physics keeps its fixed step under it.
inline constexpr int kBatterySaverFrameRate = 30;
// The share of particles the battery saver keeps.
inline constexpr float kBatterySaverParticleDensity = 0.5f;

// Caps the frame rate and thins out particles while on; off leaves the preset's frame rate.
void ApplyBatterySaver(bool on);

} // namespace quorvale
