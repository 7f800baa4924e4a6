#pragma once

#include <memory>

// The baseline's objects. Defined in their own file so that the loop makes real virtual calls,
// as the scene's loop does, instead of calls the compiler has seen through and inlined.
struct Counter {
    virtual ~Counter() = default;
    virtual void Tick() = 0;
};

std::unique_ptr<Counter> MakeCounter();
