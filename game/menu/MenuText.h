#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quorvale {

// The pattern with "{0}", "{1}", ... replaced by the values of that index; other braces stay.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace quorvale
