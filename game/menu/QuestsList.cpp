/*
 * Rebuilds the rows from the saved data whenever the object is enabled. Old rows are found by name
 * and destroyed, the current quests are asked for, and each becomes a row made by the template,
 * with its labels and bar filled in.
 */
#include "game/menu/QuestsList.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Features.h"
#include "game/menu/MenuManager.h"
#include "game/menu/Quests.h"
#include "game/persistence/UserData.h"
#include "game/ui/common/Loc.h"

#include <algorithm>
#include <vector>

namespace quorvale {
namespace {

constexpr const char* kRowName = "QuestRow";

// Searches depth first and returns the first match below root, never root itself; null when there
// is none.
engine::GameObject* Descendant(engine::GameObject& root, std::string_view name) {
    for (engine::Transform* child : root.transform().children()) {
        if (child->gameObject().name() == name) {
            return &child->gameObject();
        }
        if (engine::GameObject* found = Descendant(child->gameObject(), name)) {
            return found;
        }
    }
    return nullptr;
}

void SetLabel(engine::GameObject& row, std::string_view name, const std::string& text) {
    engine::GameObject* object = Descendant(row, name);
    if (auto* label = object != nullptr ? object->GetComponent<engine::Text>() : nullptr) {
        label->SetText(text);
    }
}

} // namespace

void QuestsList::OnEnable() {
    Refresh();
}

void QuestsList::Refresh() {
    // Walks a copy of the children, because destroying a row at once would change the list being
    // walked.
    for (engine::Transform* child : std::vector<engine::Transform*>(transform().children())) {
        if (child->gameObject().name() == kRowName) {
            scene().DestroyImmediate(child->gameObject());
        }
    }
    const MenuManager* menu = MenuManager::Get();
    // Without a menu manager the stored hero stands in for the one on the carousel.
    const HeroId hero = menu != nullptr ? menu->SelectedHeroInCarousel() : UserData::Get().selectedHero;
    const std::vector<Quest> quests = Quests::Current(UserData::Get(), hero, Features::Get().isRelease);
    for (const Quest& quest : quests) {
        AddRow(quest);
    }
    if (engine::GameObject* done = doneRow.get()) {
        done->SetActive(quests.empty());
    }
}

void QuestsList::AddRow(const Quest& quest) {
    if (!rowTemplate) {
        return;
    }
    engine::GameObject& row = rowTemplate(scene(), &transform());
    // This name marks the row for removal at the next Refresh; under another name old rows would
    // pile up.
    row.SetName(kRowName);
    SetLabel(row, "Title", quest.title);
    SetLabel(row, "Progress",
             Loc::FormatNumber(quest.progress, 0) + " / " + Loc::FormatNumber(quest.target, 0));
    if (engine::GameObject* fill = Descendant(row, "Fill")) {
        if (auto* rect = fill->GetComponent<engine::RectTransform>()) {
            const float share =
                std::clamp(static_cast<float>(quest.progress) / static_cast<float>(quest.target), 0.0f, 1.0f);
            // The bar grows by moving its right anchor: 250 of 1000 puts it at 0.25 of the
            // parent's width, and the vertical anchor is kept.
            rect->SetAnchorMax({share, rect->anchorMax().y});
        }
    }
}

} // namespace quorvale
