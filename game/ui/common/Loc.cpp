/*
 * Resolves text keys and formats numbers for the player's language. Texts check the system
 * language at every lookup, while numbers use a single culture, created by the first FormatNumber
 * call and shared by the whole program.
 */
#include "game/ui/common/Loc.h"

#include "engine/platform/Device.h"
#include "game/core/Logger.h"
#include "game/ui/common/NumberCulture.h"

#include <optional>

namespace quorvale {
namespace {

bool SystemLanguageIsGerman() {
    return engine::Device::systemLanguage() == "de";
}

// Empty until a number is first formatted, which is what setCurrentCulture reports. Being a local
// static, it is built on first use and does not depend on initialization order between source
// files.
std::optional<NumberCulture>& CurrentCulture() {
    static std::optional<NumberCulture> culture;
    return culture;
}

} // namespace

std::string Loc::Get(std::string_view key) {
    LocalizedString text = GetLocalizedString(key);
    // Moving is fine here because text is this call's own copy; the table keeps its strings.
    return SystemLanguageIsGerman() ? std::move(text.de) : std::move(text.en);
}

Loc::LocalizedString Loc::GetLocalizedString(std::string_view key) {
    const Words& words = WORDS();
    if (auto found = words.find(key); found != words.end()) {
        return found->second;
    }
    Logger::LogWarning("Localization key missing: " + std::string(key));
    return {std::string(key), std::string(key)};
}

std::string Loc::FormatNumber(int64_t number, int decimals) {
    std::optional<NumberCulture>& culture = CurrentCulture();
    if (!culture) {
        culture = SystemLanguageIsGerman() ? NumberCulture::German() : NumberCulture::English();
    }
    return culture->Format(number, decimals);
}

bool Loc::setCurrentCulture() {
    return CurrentCulture().has_value();
}

} // namespace quorvale
