#pragma once

namespace quorvale {

// One cell of a path-finding grid. The cost fields and the parent are scratch space of the
// reference search and mean nothing between searches.
struct Node {
    bool walkable = false;
    int gridX = 0;
    int gridY = 0;
    float price = 0.0f;
    int gCost = 0;
    int hCost = 0;
    Node* parent = nullptr;

    Node() = default;
    Node(float price, int gridX, int gridY);
    Node(bool walkable, int gridX, int gridY);

    void Update(float price, int gridX, int gridY);
    void Update(bool walkable, int gridX, int gridY);

    int FCost() const { return gCost + hCost; }
};

} // namespace quorvale
