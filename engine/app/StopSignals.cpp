/*
 * Keeps the latest SIGINT or SIGTERM in one flag, written by the handler and polled through
 * caught().
 */
#include "engine/app/StopSignals.h"

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t gCaught = 0;

void OnStopSignal(int signal) {
    gCaught = signal;
    std::signal(signal, SIG_DFL);
}

void CatchUnlessIgnored(int signal) {
    // signal() returns the previous handler, which shows whether to restore the ignoring.
    if (std::signal(signal, OnStopSignal) == SIG_IGN) {
        std::signal(signal, SIG_IGN);
    }
}

} // namespace

void StopSignals::Catch() {
    CatchUnlessIgnored(SIGINT);
    CatchUnlessIgnored(SIGTERM);
}

int StopSignals::caught() {
    return gCaught;
}

} // namespace engine
