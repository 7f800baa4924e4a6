#include "engine/platform/ShareSheet.h"

#include "engine/platform/Device.h"
#include "engine/platform/SystemShell.h"

namespace engine {
namespace {

// Everything but the unreserved characters is encoded, so no text can end the query early.
std::string PercentEncode(const std::string& text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kDigits[byte >> 4]);
            out.push_back(kDigits[byte & 0xf]);
        }
    }
    return out;
}

} // namespace

std::string ShareSheet::MailDraftUrl(const std::string& subject, const std::string& body) {
    return "mailto:?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(body);
}

bool ShareSheet::Open() const {
    // The title names the sheet on a phone; a mail draft has no place for it.
    SystemShell::Current().SetClipboardText(text_);
    return Device::OpenUrl(MailDraftUrl(subject_, text_));
}

} // namespace engine
