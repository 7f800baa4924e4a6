#pragma once

#include <string>
#include <string_view>

namespace quorvale {

class OkayDialogController;

// Where the system has no program for a link or a share sheet, the player gets the link in a short
// message, and on the clipboard, instead of nothing.
class LinkFallback {
public:
    // Opens the link in the system; when it cannot, copies the link and shows it in the dialog.
    static void Open(const std::string& url, OkayDialogController* dialog);
    // The message of the text `messageKey` with the link in it; the caller has filled the clipboard.
    static void ShowNotOpened(const char* messageKey, std::string_view link, OkayDialogController* dialog);
};

} // namespace quorvale
