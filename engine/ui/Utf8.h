#pragma once

#include <string>
#include <string_view>

namespace engine {

// Code points of UTF-8 text; a broken sequence becomes U+FFFD and decoding goes on after it.
std::u32string DecodeUtf8(std::string_view text);

} // namespace engine
