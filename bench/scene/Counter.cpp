/*
 * Builds counters whose Tick adds one, hiding their type from callers.
 */
#include "Counter.h"

namespace {
struct CountingCounter final : Counter {
    float value = 0.0f;
    void Tick() override { value += 1.0f; }
};
} // namespace

std::unique_ptr<Counter> MakeCounter() {
    return std::make_unique<CountingCounter>();
}
