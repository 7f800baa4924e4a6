/*
 * Keeps a cell's price and walkability in step, whichever is given: a price of zero means blocked,
 * any other walkable, and a flag becomes a price of 1 or 0.
 */
#include "game/pathfinding/Node.h"

namespace quorvale {

Node::Node(float price, int gridX, int gridY) {
    Update(price, gridX, gridY);
}

Node::Node(bool walkable, int gridX, int gridY) {
    Update(walkable, gridX, gridY);
}

void Node::Update(float price, int gridX, int gridY) {
    this->price = price;
    this->walkable = price != 0.0f;
    this->gridX = gridX;
    this->gridY = gridY;
}

void Node::Update(bool walkable, int gridX, int gridY) {
    this->walkable = walkable;
    this->price = walkable ? 1.0f : 0.0f;
    this->gridX = gridX;
    this->gridY = gridY;
}

} // namespace quorvale
