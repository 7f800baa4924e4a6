#pragma once

#include "engine/core/Routine.h"

namespace engine {

class SceneManager;

// Routines of a service that outlives scenes: they run on the scheduler of the running
// application, which survives scene changes, and end with the service.
class ServiceRoutines {
public:
    explicit ServiceRoutines(const void* owner) : owner_(owner) {}
    ~ServiceRoutines() { StopAll(); }
    ServiceRoutines(const ServiceRoutines&) = delete;
    ServiceRoutines& operator=(const ServiceRoutines&) = delete;

    // Runs the routine's first step at once; false with a warning when no application runs.
    bool Start(Routine routine);
    void StopAll();

private:
    const void* owner_;
    SceneManager* manager_ = nullptr;
};

} // namespace engine
