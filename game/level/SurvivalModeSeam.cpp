/*
 * Keeps one seam for the whole program, empty until Install swaps another in and hands back the
 * one it replaced.
 */
#include "game/level/SurvivalModeSeam.h"

#include <utility>

namespace quorvale {
namespace {

SurvivalModeSeam& Current() {
    static SurvivalModeSeam seam;
    return seam;
}

} // namespace

const SurvivalModeSeam& SurvivalModeSeam::Installed() {
    return Current();
}

SurvivalModeSeam SurvivalModeSeam::Install(SurvivalModeSeam seam) {
    return std::exchange(Current(), seam);
}

} // namespace quorvale
