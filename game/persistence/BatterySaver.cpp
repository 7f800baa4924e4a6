/*
 * Sets the frame rate cap and particle density together; switching off passes 0 and full density.
 */
#include "game/persistence/BatterySaver.h"

#include "engine/app/Application.h"
#include "engine/render/ParticleSystem.h"

namespace quorvale {

void ApplyBatterySaver(bool on) {
    engine::Application::SetFrameRateCap(on ? kBatterySaverFrameRate : 0);
    engine::ParticleSystem::SetDensity(on ? kBatterySaverParticleDensity : 1.0f);
}

} // namespace quorvale
