#pragma once

#include "engine/platform/SystemShell.h"

namespace engine {

// Opens links with the system's browser or mail program and uses the system clipboard, via SDL.
// The clipboard needs the video system, which a window run has started.
class SdlShell final : public SystemShell {
public:
    bool OpenUrl(const std::string& url) override;
    bool SetClipboardText(const std::string& text) override;
};

} // namespace engine
