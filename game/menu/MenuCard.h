#pragma once

#include "engine/scene/Component.h"
#include "game/menu/MenuSection.h"

namespace quorvale {

// A card of a section's carousel. Its index among the section's cards, in hierarchy order, is the
// id of its hero or map, so the menu can open the buy dialog of the card it stands on.
class MenuCard : public engine::Component {
public:
    virtual MenuSection section() const = 0;
    // A tap on the card: it scrolls there, or opens what the centred card offers.
    virtual void OnCardClicked() = 0;
};

} // namespace quorvale
