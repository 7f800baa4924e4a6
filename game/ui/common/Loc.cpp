/*
 * Looks up texts and formats numbers in German or English, asking the device for its language on
 * each call, so no choice is cached.
 */
#include "game/ui/common/Loc.h"

#include "engine/platform/Device.h"
#include "game/core/Logger.h"
#include "game/ui/common/NumberCulture.h"

namespace quorvale {
namespace {

bool SystemLanguageIsGerman() {
    return engine::Device::systemLanguage() == "de";
}

} // namespace

std::string Loc::Get(std::string_view key) {
    LocalizedString text = GetLocalizedString(key);
    // The lookup returned its own copy, so moving a text out leaves the table intact.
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

// 12500 with no decimals gives 12,500 in English and 12.500 in German.
std::string Loc::FormatNumber(int64_t number, int decimals) {
    const NumberCulture culture =
        SystemLanguageIsGerman() ? NumberCulture::German() : NumberCulture::English();
    return culture.Format(number, decimals);
}

} // namespace quorvale
