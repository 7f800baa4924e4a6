#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/CreatureId.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace quorvale {

// The level designer's view of the editor: the tile and creature brushes by number and name with a
// picture of the creature (the tile's picture is the editor's brush image), a line that confirms a
// save or a reload for a few seconds, and the list of keys that F1 shows and hides.
class LevelEditorPanel : public engine::Component {
public:
    engine::Weak<engine::Text> tileText;
    engine::Weak<engine::Text> creatureText;
    engine::Weak<engine::Image> creatureImage;
    engine::Weak<engine::Text> statusText;
    engine::Weak<engine::GameObject> keysList;
    // Names the key list's key, and whether the editor froze the time.
    engine::Weak<engine::Text> hintText;

    static constexpr const char* HINT = "F1 keys";
    static constexpr const char* FROZEN_HINT = "F1 keys   time frozen (F2)";

    void Update() override;

    void ShowTileBrush(int tileId);
    void ShowCreatureBrush(CreatureId id, const std::optional<engine::Sprite>& picture);
    void ShowStatus(const std::string& text, float seconds);
    void ShowFrozen(bool frozen);
    void ToggleKeysList();
    bool keysListShown() const;

private:
    float statusSecondsLeft_ = 0.0f;
};

} // namespace quorvale
