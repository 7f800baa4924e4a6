#pragma once

#include "engine/core/Routine.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

// Owns started routines and resumes them at their points of the frame. Owners are opaque keys:
// destroying an owner must call StopAll(owner) so that nothing resumes on it afterwards.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine's first step at once, up to its first suspension.
    RoutineId Start(Routine routine, const void* owner);
    void Stop(RoutineId id);
    void StopAll(const void* owner);
    bool IsRunning(RoutineId id) const;
    size_t runningCount() const { return live_; }

    // Next-frame, game-time, real-time and predicate waits; called once per frame after Update.
    void ResumeFrameWaits();
    // End-of-frame waits; called once per frame after rendering.
    void ResumeEndOfFrame();

    // Called by the awaitables.
    void OnWaitSet(RoutineRun& run);

private:
    struct TimedEntry {
        double until;
        uint64_t serial;
        long long waitFrame;
        RoutineId id;
    };
    // Timed waits in buckets of 1/64 s by their end, each bucket in the order the waits began:
    // thousands of routines waiting the same time cost a few appends and one pass, not a heap.
    struct TimedQueue {
        std::map<int64_t, std::vector<TimedEntry>> buckets;
        // Waits that begin together usually end in the same bucket.
        int64_t lastKey = 0;
        std::vector<TimedEntry>* last = nullptr;
    };
    static constexpr double kBucketsPerSecond = 64.0;
    struct ListEntry {
        uint64_t serial;
        RoutineId id;
    };

    RoutineRun* Find(RoutineId id);
    const RoutineRun* Find(RoutineId id) const;
    bool IsCurrent(const RoutineRun* run, uint64_t serial) const { return run && run->waitSerial == serial; }
    // A timed wait ends only through its own entry, so the slot's generation alone tells whether the
    // entry is still wanted; it lives in a dense array, unlike the runs.
    bool SlotAlive(RoutineId id) const { return generations_[id.index] == id.generation; }
    void Resume(RoutineRun& run);
    void Release(RoutineRun& run);
    void Schedule(TimedQueue& queue, const TimedEntry& entry);
    std::vector<TimedEntry>& NewBucket(TimedQueue& queue, int64_t key);
    void ResumeTimed(TimedQueue& queue, double now);
    void ResumeList(std::vector<ListEntry>& list, WaitKind kind);

    std::vector<std::unique_ptr<RoutineRun>> slots_;
    std::vector<uint32_t> generations_;
    std::vector<uint32_t> freeSlots_;
    std::unordered_map<const void*, std::vector<RoutineId>> byOwner_;
    TimedQueue gameTime_;
    // Kept between frames so that thousands of waits ending together cause no allocations.
    std::vector<std::vector<TimedEntry>> spareBuckets_;
    std::vector<TimedEntry> due_;
    std::vector<TimedEntry> notYet_;
    TimedQueue realTime_;
    std::vector<ListEntry> nextFrame_;
    std::vector<ListEntry> endOfFrame_;
    std::vector<ListEntry> until_;
    uint64_t nextSerial_ = 1;
    size_t live_ = 0;
};

} // namespace engine
