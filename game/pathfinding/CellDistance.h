#pragma once

namespace quorvale {

// The search's cost estimate between two cells dx columns and dy rows apart: a straight step costs
// 10 and a diagonal one 14, so it never overestimates the cost of four-way steps.
constexpr int CellDistance(int dx, int dy) {
    const int distanceX = dx < 0 ? -dx : dx;
    const int distanceY = dy < 0 ? -dy : dy;
    // 14 per diagonal step and 10 per straight one, written without a branch: searches call it
    // for every cell they enter.
    return 10 * (distanceX + distanceY) - 6 * (distanceX < distanceY ? distanceX : distanceY);
}

} // namespace quorvale
