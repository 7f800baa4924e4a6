// The recording reader on any bytes, as they are and sealed: an accepted recording writes back
// byte for byte.
#include "FuzzSupport.h"
#include "RecordingInput.h"

#include "engine/app/Recording.h"

#include <string>

namespace {

void Check(const std::vector<uint8_t>& bytes) {
    std::string error;
    const std::optional<engine::Recording> recording = engine::Recording::Deserialize(bytes, error);
    if (!recording) {
        quorvale::fuzz::Require(!error.empty(), "a refused recording says why");
        return;
    }
    quorvale::fuzz::Require(recording->Serialize() == bytes, "an accepted recording writes back the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quorvale::fuzz::PrepareProcess();
    Check(std::vector<uint8_t>(data, data + size));
    Check(quorvale::fuzz::SealedRecording(data, size));
    return 0;
}
