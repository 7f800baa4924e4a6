/*
 * Shows the editor's state in the widgets the layout hands over; the Show methods write what they
 * are given, and Update only runs down the time of the status line. The widgets are weak
 * references checked before use, so a missing one is skipped and the others still work.
 */
#include "game/level/LevelEditorPanel.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/TileSpecification.h"

#include <stdexcept>

namespace quorvale {

void LevelEditorPanel::Update() {
    // Zero or less means no message is running, so the text is cleared once and not in each frame.
    if (statusSecondsLeft_ <= 0.0f) {
        return;
    }
    // Real time, so that the line also goes while the game is paused.
    statusSecondsLeft_ -= engine::Time::unscaledDeltaTime();
    if (statusSecondsLeft_ <= 0.0f) {
        if (engine::Text* status = statusText.get()) {
            status->SetText("");
        }
    }
}

void LevelEditorPanel::ShowTileBrush(int tileId) {
    std::string text = "Tile " + std::to_string(tileId);
    try {
        // Called only for its exception, which tells that the id has no row.
        TileSpecification::GetTileDataByTileId(tileId);
    } catch (const std::out_of_range&) {
        text += " (none)";
    }
    if (engine::Text* label = tileText.get()) {
        label->SetText(text);
    }
}

void LevelEditorPanel::ShowCreatureBrush(CreatureId id, const std::optional<engine::Sprite>& picture) {
    if (engine::Text* label = creatureText.get()) {
        label->SetText(std::to_string(static_cast<int>(id)) + " " + std::string(ToString(id)));
    }
    if (engine::Image* image = creatureImage.get()) {
        if (picture) {
            image->SetSprite(*picture);
            image->SetColor(engine::Color::White());
        } else {
            image->ClearSprite();
            // An image without a sprite would show as a plain box of its colour, so the colour
            // goes too; the next picture sets it back to white.
            image->SetColor(engine::Color::Clear());
        }
    }
}

void LevelEditorPanel::ShowStatus(const std::string& text, float seconds) {
    if (engine::Text* status = statusText.get()) {
        status->SetText(text);
    }
    // A new message gets its full time, whatever was left of the last one.
    statusSecondsLeft_ = seconds;
}

void LevelEditorPanel::ShowFrozen(bool frozen) {
    if (engine::Text* hint = hintText.get()) {
        hint->SetText(frozen ? FROZEN_HINT : HINT);
    }
}

void LevelEditorPanel::ToggleKeysList() {
    if (engine::GameObject* keys = keysList.get()) {
        keys->SetActive(!keys->activeSelf());
    }
}

bool LevelEditorPanel::keysListShown() const {
    const engine::GameObject* keys = keysList.get();
    return keys != nullptr && keys->activeSelf();
}

} // namespace quorvale
