#include "game/bot/LogWatch.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quorvale::bot {
namespace {

// The game gives these on purpose: a desktop has no store page and no ad unit, and a map's buy
// dialog has no description text of its own.
constexpr std::array<std::string_view, 4> kDesignedWarnings{
    "Ads: Unsupported platform",
    "Rating dialog: Unsupported platform",
    "Localization key missing: menu_text_map_description_grassland",
    "Localization key missing: menu_text_map_description_test",
};

bool Designed(engine::LogLevel level, std::string_view message) {
    return level == engine::LogLevel::Warning &&
           std::find(kDesignedWarnings.begin(), kDesignedWarnings.end(), message) != kDesignedWarnings.end();
}

} // namespace

LogWatch::LogWatch() {
    previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
        if (previous_) {
            previous_(level, message);
        }
        if (level == engine::LogLevel::Info || Designed(level, message)) {
            return;
        }
        std::lock_guard lock(mutex_);
        if (firstWarning_.empty()) {
            firstWarning_ = std::string(engine::LogLevelName(level)) + ": " + std::string(message);
        }
    });
}

LogWatch::~LogWatch() {
    engine::Log::SetSink(std::move(previous_));
}

std::string LogWatch::firstWarning() const {
    std::lock_guard lock(mutex_);
    return firstWarning_;
}

} // namespace quorvale::bot
