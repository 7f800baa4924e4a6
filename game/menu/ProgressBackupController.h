#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace quorvale {

// "Back up progress" and "Restore progress" of the settings: the whole store handed to the player
// as a file, and such a file taken back. A restored store opens the menu anew, so that every card
// shows it, and the player is told there; a refused file is told at once and changes nothing.
class ProgressBackupController : public engine::Component {
public:
    void BackUp();
    void Restore();

    // A message for the menu that opens after a restore, taken once.
    static std::optional<std::string> TakeNoticeAfterRestore();
    // What restoring `contents` (nothing when no file came, with the reason) tells the player; the
    // store is replaced only by a whole backup. Empty when the player chose no file.
    static std::string RestoreAndDescribe(const std::optional<std::string>& contents,
                                          const std::string& problem, bool& restored);
};

// On the menu's dialogs: shows the notice a restore left for the menu it opened.
class ProgressRestoredNotice : public engine::Component {
public:
    void Start() override;
};

} // namespace quorvale
