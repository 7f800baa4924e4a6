#pragma once

namespace engine {

// SIGINT and SIGTERM as a request to stop a run without a window: the headless platform turns it
// into a quit, as a window's close button would, so the run ends its frame and saves what it must.
// A second signal ends the process at once; a signal ignored at start stays ignored.
class StopSignals {
public:
    static void Catch();
    // The signal that asked to stop, or 0.
    static int caught();
};

} // namespace engine
