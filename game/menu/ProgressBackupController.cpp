/*
 * Hands the player's stored progress out as a file and takes such a file back. Each direction
 * passes the file exchange a callback, which turns the outcome into a message. Backups and failed
 * restores are told through the okay dialog of the menu on screen. A successful restore keeps its
 * message in a static instead and loads the menu scene anew, where the notice component takes it
 * at its start and shows it.
 */
#include "game/menu/ProgressBackupController.h"

#include "engine/core/Log.h"
#include "engine/platform/FileExchange.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/platform/ProgressBackup.h"
#include "game/menu/MenuDialogsController.h"
#include "game/menu/MenuText.h"
#include "game/menu/OkayDialogController.h"
#include "game/menu/SceneTransition.h"
#include "game/persistence/UserData.h"
#include "game/ui/common/Loc.h"

namespace quorvale {
namespace {

constexpr const char* kMenuScene = "Menu";

// Static, so the message outlives the scene the restore ran in; it is held in memory only and ends
// with the process.
std::optional<std::string>& NoticeAfterRestore() {
    static std::optional<std::string> notice;
    return notice;
}

// Without a dialogs controller or its okay dialog the message is dropped.
void Tell(const std::string& message) {
    MenuDialogsController* dialogs = MenuDialogsController::Get();
    if (OkayDialogController* okay = dialogs != nullptr ? dialogs->okayDialog.get() : nullptr) {
        okay->Show(Loc::Get("menu_text_backup_title"), message);
    }
}

} // namespace

void ProgressBackupController::BackUp() {
    const std::string name = engine::ProgressBackup::kFileName;
    // The callback holds its own copy of the name and nothing of this component, so it does not
    // depend on BackUp still running.
    engine::FileExchange::Current().HandOut(
        name, UserData::Get().BackUp(), [name](bool written, const std::string& where) {
            if (!written) {
                engine::Log::Warning("backup: not written: " + where);
            }
            // On success `where` names the place, and the file name stands in when it is empty.
            Tell(written ? FillPlaceholders(Loc::Get("menu_text_backup_done"), {where.empty() ? name : where})
                         : Loc::Get("menu_text_backup_failed"));
        });
}

void ProgressBackupController::Restore() {
    engine::FileExchange::Current().TakeIn(
        engine::ProgressBackup::kFileName, engine::PreferencesStore::kMaximumFileBytes,
        [](std::optional<std::string> contents, const std::string& problem) {
            bool restored = false;
            const std::string message = RestoreAndDescribe(contents, problem, restored);
            if (!restored) {
                if (!message.empty()) {
                    Tell(message);
                }
                return;
            }
            // Stored before the transition starts, so that it is there when the new menu asks for
            // it.
            NoticeAfterRestore() = message;
            if (SceneTransition* transition = SceneTransition::Get()) {
                transition->TransitionToScene(kMenuScene);
            }
        });
}

std::string ProgressBackupController::RestoreAndDescribe(const std::optional<std::string>& contents,
                                                         const std::string& problem, bool& restored) {
    restored = false;
    if (!contents) {
        if (problem.empty()) {
            return "";
        }
        engine::Log::Warning("backup: nothing restored: " + problem);
        return Loc::Get("menu_text_restore_missing");
    }
    const engine::ProgressBackup::Outcome outcome = UserData::Get().Restore(*contents);
    if (!outcome.problem.empty()) {
        engine::Log::Warning("backup: " + outcome.problem);
    }
    // The problem is logged whichever way this went; only this flag picks the message.
    restored = outcome.restored;
    return Loc::Get(restored ? "menu_text_restore_done" : "menu_text_restore_refused");
}

std::optional<std::string> ProgressBackupController::TakeNoticeAfterRestore() {
    return std::exchange(NoticeAfterRestore(), std::nullopt);
}

void ProgressRestoredNotice::Start() {
    if (const std::optional<std::string> notice = ProgressBackupController::TakeNoticeAfterRestore()) {
        Tell(*notice);
    }
}

} // namespace quorvale
