#pragma once

namespace engine {
class Transform;
}

namespace quorvale {

// The menu's cards, in the sizes the menu layout gives them. A carousel's content gets one card per
// hero or map in enumeration order, so a card's index in its carousel is its id.
void AddHeroCards(engine::Transform& content);
void AddMapCards(engine::Transform& content);
// The four upgrade cards of the centred hero, side by side across their row.
void AddUpgradeCards(engine::Transform& row);

} // namespace quorvale
