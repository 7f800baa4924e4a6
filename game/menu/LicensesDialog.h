#pragma once

#include "game/menu/DialogController.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace quorvale {

// The licences of what the game ships, one label per line, built at the first opening.
class LicensesDialog : public DialogController {
public:
    static constexpr float LINE_FONT_SIZE = 15.0f;

    // Asset path of the text with the licences.
    std::string licensesFile;
    // Receives the lines; how they stand below each other is its layout's business.
    engine::Weak<engine::GameObject> texts;
    bool addedTexts = false;

    void Show() override;
    void AddTexts();

    // A line holding one space, then the text's non-empty lines, split at CR LF, LF or CR.
    static std::vector<std::string> SplitLines(std::string_view text);
    // Without the runs of characters outside 7-bit ASCII, which the label's font lacks.
    static std::string StripNonAscii(std::string_view line);
};

} // namespace quorvale
