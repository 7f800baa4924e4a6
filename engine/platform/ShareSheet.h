#pragma once

#include <string>

namespace engine {

// The system's share sheet for one request: set the texts, then open it. Nothing comes back.
// On desktop it opens a mail draft with the subject and the text and copies the text to the
// clipboard.
class ShareSheet {
public:
    void SetTitle(std::string title) { title_ = std::move(title); }
    void SetSubject(std::string subject) { subject_ = std::move(subject); }
    void SetText(std::string text) { text_ = std::move(text); }
    // False when the system could not open the sheet; the text is on the clipboard all the same.
    bool Open() const;

    // `mailto:` with the subject and body percent-encoded as UTF-8.
    static std::string MailDraftUrl(const std::string& subject, const std::string& body);

private:
    std::string title_;
    std::string subject_;
    std::string text_;
};

} // namespace engine
