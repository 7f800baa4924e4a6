#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace quorvale {

// Puts the localised text of its key on the label of its object, or of the first child with one,
// once, when the object is created. The key comes with the component because creation runs inside
// AddComponent, before any field could be set.
class TextLocalizer : public engine::Component {
public:
    explicit TextLocalizer(std::string key) : key(std::move(key)) {}

    void Awake() override;

    std::string key;
};

} // namespace quorvale
