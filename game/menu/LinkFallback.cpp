#include "game/menu/LinkFallback.h"

#include "engine/platform/Device.h"
#include "engine/platform/SystemShell.h"
#include "game/menu/MenuText.h"
#include "game/menu/OkayDialogController.h"
#include "game/ui/common/Loc.h"

namespace quorvale {
namespace {

// The link as a person would type it: the clipboard holds it whole, the message without its scheme,
// which keeps it on one line.
std::string_view Shown(std::string_view link) {
    for (std::string_view scheme : {"https://", "http://"}) {
        if (link.starts_with(scheme)) {
            return link.substr(scheme.size());
        }
    }
    return link;
}

} // namespace

void LinkFallback::Open(const std::string& url, OkayDialogController* dialog) {
    if (engine::Device::OpenUrl(url)) {
        return;
    }
    engine::SystemShell::Current().SetClipboardText(url);
    ShowNotOpened("generic_link_not_opened", url, dialog);
}

void LinkFallback::ShowNotOpened(const char* messageKey, std::string_view link,
                                 OkayDialogController* dialog) {
    if (dialog != nullptr) {
        dialog->Show(Loc::Get("generic_link_title"), FillPlaceholders(Loc::Get(messageKey), {Shown(link)}));
    }
}

} // namespace quorvale
