#pragma once

namespace engine {
class SnapCarousel;
class Transform;
} // namespace engine

namespace quorvale {

// The menu's cards. Each carousel gets one card per hero or map in enumeration order, so a card's
// index in the carousel is its id, and the carousel's spacing fits the cards.
void AddHeroCards(engine::SnapCarousel& carousel);
void AddMapCards(engine::SnapCarousel& carousel);
// The four upgrade cards of the centred hero, side by side across `row`.
void AddUpgradeCards(engine::Transform& row);

} // namespace quorvale
