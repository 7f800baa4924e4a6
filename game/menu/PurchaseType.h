#pragma once

namespace quorvale {

// What the buy dialog sells: the shortfall message differs between the two.
enum class PurchaseType { NORMAL = 0, UPGRADE = 1 };

} // namespace quorvale
