#pragma once

namespace quorvale {

// The search's cost estimate between two cells dx columns and dy rows apart: a straight step costs
// 10 and a diagonal one 14, so it never overestimates the cost of four-way steps.
constexpr int CellDistance(int dx, int dy) {
    const int distanceX = dx < 0 ? -dx : dx;
    const int distanceY = dy < 0 ? -dy : dy;
    return distanceX > distanceY ? 14 * distanceY + 10 * (distanceX - distanceY)
                                 : 14 * distanceX + 10 * (distanceY - distanceX);
}

} // namespace quorvale
