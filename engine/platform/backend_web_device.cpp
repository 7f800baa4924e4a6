/*
 * Passes the engine's device services on to the page's Module.quorvaleDevice object; outside
 * Emscripten it compiles to nothing. Each call runs on the browser's main thread while the caller
 * waits, so pointers into the heap stay valid for its duration. Picking a file is the one service
 * that ends later: TakeIn stores its callback, the page asks for a buffer and fills it, and then
 * reports through the exported C functions, which hand the contents to that callback.
 */
#include "engine/platform/backend_web_device.h"

#ifdef __EMSCRIPTEN__
#include "engine/platform/FileExchange.h"
#include "engine/platform/FullscreenRequest.h"
#include "engine/platform/PersistentStorage.h"
#include "engine/platform/ScreenWakeLock.h"
#include "engine/platform/Vibrator.h"

#include <emscripten/emscripten.h>

#include <string>
#include <utility>

namespace engine {
namespace {

class WebVibrator final : public Vibrator {
public:
    bool available() const override {
        return MAIN_THREAD_EM_ASM_INT({ return Module.quorvaleDevice.canVibrate() ? 1 : 0; }) != 0;
    }
    void Vibrate(const std::vector<int>& pattern) override {
        // HEAP32 counts in 32-bit integers, so the byte address is divided by four: address 1024
        // with two entries reads indexes 256 and 257. Array.from copies them out of the heap.
        MAIN_THREAD_EM_ASM(
            { Module.quorvaleDevice.vibrate(Array.from(HEAP32.subarray($0 >> 2, ($0 >> 2) + $1))); },
            pattern.data(), static_cast<int>(pattern.size()));
    }
};

class WebWakeLock final : public ScreenWakeLock {
public:
    void SetWanted(bool wanted) override {
        MAIN_THREAD_EM_ASM({ Module.quorvaleDevice.setWakeLockWanted(Boolean($0)); }, wanted ? 1 : 0);
    }
};

class WebFullscreenRequest final : public FullscreenRequest {
public:
    bool available() const override {
        return MAIN_THREAD_EM_ASM_INT({ return Module.quorvaleDevice.canFullscreen() ? 1 : 0; }) != 0;
    }
    void Request() override {
        MAIN_THREAD_EM_ASM({ Module.quorvaleDevice.requestFullscreen(); });
    }
};

class WebPersistentStorage final : public PersistentStorage {
public:
    void Request() override {
        MAIN_THREAD_EM_ASM({ Module.quorvaleDevice.requestPersistence(); });
    }
    // The page's answer: 0 not asked, 1 kept, 2 may be cleared, 3 the browser cannot keep it.
    StorageKeeping keeping() const override {
        // Answers 2 and 3 give the same result, so a caller cannot tell them apart. Numbers
        // outside 1 to 3 count as not asked.
        switch (MAIN_THREAD_EM_ASM_INT({ return Module.quorvaleDevice.persistence(); })) {
        case 1:
            return StorageKeeping::Kept;
        case 2:
        case 3:
            return StorageKeeping::MayBeCleared;
        default:
            return StorageKeeping::NotAsked;
        }
    }
};

// One pick at a time: the page fills the buffer with the chosen file, then reports.
std::string gTakenBuffer;
FileExchange::Taken gTakenDone;

class WebFileExchange final : public FileExchange {
public:
    void HandOut(const std::string& name, const std::string& contents, Handed done) override {
        // slice copies the bytes, so the page may go on using them after `contents` is gone.
        // `done` runs before HandOut returns.
        const bool written =
            MAIN_THREAD_EM_ASM_INT(
                {
                    return Module.quorvaleDevice.download(UTF8ToString($0), HEAPU8.slice($1, $1 + $2)) ? 1
                                                                                                       : 0;
                },
                name.c_str(), contents.data(), static_cast<int>(contents.size())) != 0;
        done(written, "");
    }
    void TakeIn(const std::string&, size_t maxBytes, Taken done) override {
        // Stored before the page is asked, so the callback is in place whenever the report comes.
        // The limit travels as a double, which holds sizes beyond the int range exactly.
        gTakenDone = std::move(done);
        MAIN_THREAD_EM_ASM({ Module.quorvaleDevice.pickFile($0); }, static_cast<double>(maxBytes));
    }
};

} // namespace

void InstallWebDeviceServices() {
    Vibrator::Install(std::make_unique<WebVibrator>());
    ScreenWakeLock::Install(std::make_unique<WebWakeLock>());
    FullscreenRequest::Install(std::make_unique<WebFullscreenRequest>());
    PersistentStorage::Install(std::make_unique<WebPersistentStorage>());
    FileExchange::Install(std::make_unique<WebFileExchange>());
}

} // namespace engine

extern "C" {

// Where the page puts a picked file of `bytes` bytes.
EMSCRIPTEN_KEEPALIVE char* quorvale_device_file_buffer(int bytes) {
    // The returned pointer is good only until the buffer is resized or handed over by the report.
    engine::gTakenBuffer.assign(static_cast<size_t>(bytes), '\0');
    return engine::gTakenBuffer.data();
}

// The pick ended: the buffer holds the file, or `problem` says why there is none.
EMSCRIPTEN_KEEPALIVE void quorvale_device_file_taken(bool taken, const char* problem) {
    // Both globals are emptied before the callback runs, so the callback may start another pick
    // without its new state being wiped. A second report for the same pick finds no callback and
    // does nothing.
    engine::FileExchange::Taken done = std::exchange(engine::gTakenDone, nullptr);
    std::string contents = std::exchange(engine::gTakenBuffer, std::string());
    if (done) {
        done(taken ? std::optional<std::string>(std::move(contents)) : std::nullopt, taken ? "" : problem);
    }
}

} // extern "C"
#endif
