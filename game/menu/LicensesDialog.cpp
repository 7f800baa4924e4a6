/*
 * Builds the licence labels at the first opening, before the dialog's object is switched on. The
 * loaded text is split into lines, and every line is stripped to ASCII and becomes a label object
 * under the texts container.
 */
#include "game/menu/LicensesDialog.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace quorvale {

void LicensesDialog::Show() {
    if (!addedTexts) {
        AddTexts();
    }
    DialogController::Show();
    PlayClickSound();
}

void LicensesDialog::AddTexts() {
    engine::GameObject* parent = texts.get();
    if (parent != nullptr) {
        for (const std::string& line : SplitLines(engine::Resources::LoadText(licensesFile))) {
            engine::GameObject& object = scene().CreateGameObject("LicenseLine", &parent->transform());
            object.AddComponent<engine::RectTransform>();
            auto& label = object.AddComponent<engine::Text>(StripNonAscii(line), LINE_FONT_SIZE,
                                                            engine::FontStyle::Plain);
            label.SetColor(engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
            label.SetVerticalOverflow(engine::VerticalOverflow::Overflow);
        }
    }
    // Set even if the container was missing, so later openings do not load the text again.
    addedTexts = true;
}

std::vector<std::string> LicensesDialog::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    // The prefix yields the leading line with one space; its second line break encloses an empty
    // piece, which is dropped.
    const std::string all = " \n\n" + std::string(text);
    size_t start = 0;
    while (start < all.size()) {
        const size_t end = all.find_first_of("\r\n", start);
        const size_t stop = end == std::string::npos ? all.size() : end;
        // In "a\r\nb" the piece between CR and LF has start equal to stop and is skipped, leaving
        // "a" and "b".
        if (stop > start) {
            lines.push_back(all.substr(start, stop - start));
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

std::string LicensesDialog::StripNonAscii(std::string_view line) {
    std::string kept;
    for (char c : line) {
        // Without the cast, a signed char would make bytes from 0x80 up negative, and they would
        // pass the test.
        if (static_cast<unsigned char>(c) < 0x80) {
            kept.push_back(c);
        }
    }
    return kept;
}

} // namespace quorvale
