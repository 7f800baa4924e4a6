#pragma once

#include <memory>

namespace engine {

// Whether the system may clear the app's files to make room. A browser may, unless the page asked
// to be kept and was granted it; a desktop's files are the player's own.
enum class StorageKeeping { NotApplicable, NotAsked, Kept, MayBeCleared };

class PersistentStorage {
public:
    virtual ~PersistentStorage() = default;
    // Asks once to be kept; later calls change nothing. The answer may come a moment later.
    virtual void Request() = 0;
    virtual StorageKeeping keeping() const = 0;

    static PersistentStorage& Current();
    // Replaces the process's storage service; returns the one it replaced.
    static std::unique_ptr<PersistentStorage> Install(std::unique_ptr<PersistentStorage> storage);
};

// Desktop and headless: nothing to ask; requests are counted for tests.
class RecordingPersistentStorage final : public PersistentStorage {
public:
    explicit RecordingPersistentStorage(StorageKeeping keeping = StorageKeeping::NotApplicable)
        : keeping_(keeping) {}
    void Request() override { ++requests; }
    StorageKeeping keeping() const override { return keeping_; }

    int requests = 0;

private:
    StorageKeeping keeping_;
};

} // namespace engine
