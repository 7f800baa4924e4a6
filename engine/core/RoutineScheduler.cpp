/*
 * Keeps started routines in numbered slots and resumes each when its wait ends. A suspending
 * routine reaches OnWaitSet, which files an entry in a timed queue or a list; the two per-frame
 * calls pick the due entries and hand their runs to Resume. Entries carry ids and serials, not
 * pointers, so a stopped routine may leave entries behind, which are dropped when they come up.
 * Finished and stopped routines both go through Release, which frees the slot and the frame.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& slot : slots_) {
        if (slot && slot->root) {
            slot->root.destroy();
        }
    }
}

RoutineId RoutineScheduler::Start(Routine routine, const void* owner) {
    Routine::Handle handle = routine.release();
    if (!handle) {
        return {};
    }
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
        // Generations start at 1, because 0 marks an invalid RoutineId.
        generations_.push_back(1);
    }
    auto run = std::make_unique<RoutineRun>();
    run->scheduler = this;
    run->root = handle;
    run->leaf = handle;
    run->owner = owner;
    run->id = {index, generations_[index]};
    handle.promise().run = run.get();
    // The run lives on the heap, so this reference outlasts the move and any growth of slots_ when
    // the first step starts more routines.
    RoutineRun& started = *run;
    slots_[index] = std::move(run);
    byOwner_[owner].push_back(started.id);
    ++live_;
    // Copied before the first step, since a routine that ends in it is released and its run
    // destroyed.
    RoutineId id = started.id;
    Resume(started);
    return id;
}

RoutineRun* RoutineScheduler::Find(RoutineId id) {
    // Release raises the generation, so id {3, 1} finds nothing once slot 3 has reached generation
    // 2, even if another routine lives there.
    if (id.index >= slots_.size() || generations_[id.index] != id.generation) {
        return nullptr;
    }
    return slots_[id.index].get();
}

const RoutineRun* RoutineScheduler::Find(RoutineId id) const {
    if (id.index >= slots_.size() || generations_[id.index] != id.generation) {
        return nullptr;
    }
    return slots_[id.index].get();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    const RoutineRun* run = Find(id);
    return run && !run->finished && !run->stopRequested;
}

void RoutineScheduler::Stop(RoutineId id) {
    RoutineRun* run = Find(id);
    if (!run) {
        return;
    }
    // A frame cannot be destroyed while it executes. The routine goes on to its next suspension,
    // and Resume releases it then.
    if (run->running) {
        run->stopRequested = true;
    } else {
        Release(*run);
    }
}

void RoutineScheduler::StopAll(const void* owner) {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) {
        return;
    }
    // A copy, because Stop can lead to Release, which erases from this list and may remove the map
    // entry.
    std::vector<RoutineId> ids = it->second;
    for (RoutineId id : ids) {
        Stop(id);
    }
}

void RoutineScheduler::Resume(RoutineRun& run) {
    // While this is set, Stop merely raises a flag, so run is still valid when resume() returns.
    run.running = true;
    run.waitKind = WaitKind::None;
    run.leaf.resume();
    run.running = false;
    if (run.finished || run.stopRequested) {
        Release(run);
    }
}

void RoutineScheduler::Release(RoutineRun& run) {
    RoutineId id = run.id;
    auto owner = byOwner_.find(run.owner);
    if (owner != byOwner_.end()) {
        auto& ids = owner->second;
        // Start registered the id and it is removed just once, so find succeeds; erasing end()
        // would be undefined.
        ids.erase(std::find(ids.begin(), ids.end(), id));
        if (ids.empty()) {
            byOwner_.erase(owner);
        }
    }
    // Taken out of its slot first: destroying the frame may run destructors that look it up.
    std::unique_ptr<RoutineRun> released = std::move(slots_[id.index]);
    // Outdates the ids and entries that still name this slot. The counter skips 0 when it wraps,
    // as 0 means invalid.
    if (++generations_[id.index] == 0) {
        generations_[id.index] = 1;
    }
    freeSlots_.push_back(id.index);
    --live_;
    if (released->root) {
        // The nested frames go too, as the Routine objects that own them live in the frames of
        // their parents.
        released->root.destroy();
    }
}

void RoutineScheduler::OnWaitSet(RoutineRun& run) {
    // A fresh serial for each wait, so an entry left from an earlier wait of the same run no
    // longer matches.
    run.waitSerial = nextSerial_++;
    run.waitFrame = Time::frameCount();
    switch (run.waitKind) {
    case WaitKind::GameTime:
        Schedule(gameTime_, {run.until, run.waitSerial, run.waitFrame, run.id});
        break;
    case WaitKind::RealTime:
        Schedule(realTime_, {run.until, run.waitSerial, run.waitFrame, run.id});
        break;
    case WaitKind::NextFrame:
        nextFrame_.push_back({run.waitSerial, run.id});
        break;
    case WaitKind::EndOfFrame:
        endOfFrame_.push_back({run.waitSerial, run.id});
        break;
    case WaitKind::Until:
        until_.push_back({run.waitSerial, run.id});
        break;
    case WaitKind::None:
        break;
    }
}

std::vector<RoutineScheduler::TimedEntry>& RoutineScheduler::NewBucket(TimedQueue& queue, int64_t key) {
    auto [it, inserted] = queue.buckets.try_emplace(key);
    // An existing bucket is left alone; a new one takes over a spare vector for its capacity.
    if (inserted && !spareBuckets_.empty()) {
        it->second = std::move(spareBuckets_.back());
        spareBuckets_.pop_back();
    }
    return it->second;
}

void RoutineScheduler::Schedule(TimedQueue& queue, const TimedEntry& entry) {
    // An end at 2.5 s falls into bucket 160, which covers 2.5 up to but not including 2.515625.
    const auto key = static_cast<int64_t>(std::floor(entry.until * kBucketsPerSecond));
    // Map elements keep their address while others are inserted, so the cached pointer holds until
    // a bucket is erased.
    if (queue.last == nullptr || queue.lastKey != key) {
        queue.last = &NewBucket(queue, key);
        queue.lastKey = key;
    }
    queue.last->push_back(entry);
}

void RoutineScheduler::ResumeTimed(TimedQueue& queue, double now) {
    const long long frame = Time::frameCount();
    const auto lastBucket = static_cast<int64_t>(std::floor(now * kBucketsPerSecond));
    due_.clear();
    notYet_.clear();
    auto& buckets = queue.buckets;
    // The bucket of now is opened too, though some of its waits may end later: at 2.505 it is
    // bucket 160, where an end at 2.51 is not yet due. Hence the test of each entry below.
    while (!buckets.empty() && buckets.begin()->first <= lastBucket) {
        std::vector<TimedEntry> entries = std::move(buckets.begin()->second);
        buckets.erase(buckets.begin());
        // The cached pointer may refer to the bucket just erased.
        queue.last = nullptr;
        for (const TimedEntry& entry : entries) {
            if (!SlotAlive(entry.id)) {
                continue;
            }
            // A wait that began in this very frame never ends in it, even a wait of zero seconds.
            (entry.until > now || entry.waitFrame >= frame ? notYet_ : due_).push_back(entry);
        }
        entries.clear();
        spareBuckets_.push_back(std::move(entries));
    }
    // Back in front of their buckets, ahead of the waits that began later.
    for (auto it = notYet_.rbegin(); it != notYet_.rend(); ++it) {
        auto& bucket = NewBucket(queue, static_cast<int64_t>(std::floor(it->until * kBucketsPerSecond)));
        bucket.insert(bucket.begin(), *it);
    }
    // Routines run only after the queue is whole again, since they may add waits to it. Each is
    // looked up anew, because one resumed earlier in this loop may have stopped it.
    for (const TimedEntry& entry : due_) {
        RoutineRun* run = Find(entry.id);
        if (IsCurrent(run, entry.serial)) {
            Resume(*run);
        }
    }
}

void RoutineScheduler::ResumeList(std::vector<ListEntry>& list, WaitKind kind) {
    const long long frame = Time::frameCount();
    std::vector<ListEntry> pending;
    // Waits begun by the routines resumed below land in the emptied list, not in the one being
    // walked.
    pending.swap(list);
    for (const ListEntry& entry : pending) {
        RoutineRun* run = Find(entry.id);
        if (!IsCurrent(run, entry.serial)) {
            continue;
        }
        // A next-frame wait begun in frame 10 is kept until the count reaches 11, whereas an
        // end-of-frame wait may end in its own frame.
        const bool sameFrame = kind != WaitKind::EndOfFrame && run->waitFrame >= frame;
        // The predicate is not called in the frame the wait began; an empty one counts as true.
        if (sameFrame || (kind == WaitKind::Until && run->predicate && !run->predicate())) {
            list.push_back(entry);
            continue;
        }
        Resume(*run);
    }
}

void RoutineScheduler::ResumeFrameWaits() {
    ResumeTimed(gameTime_, Time::frameTime());
    ResumeTimed(realTime_, Time::unscaledTime());
    ResumeList(nextFrame_, WaitKind::NextFrame);
    ResumeList(until_, WaitKind::Until);
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeList(endOfFrame_, WaitKind::EndOfFrame);
}

} // namespace engine
