#pragma once

namespace quorvale {

enum class MenuSection { MAP = 0, HERO = 1 };

} // namespace quorvale
