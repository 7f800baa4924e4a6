#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace quorvale {

struct Quest;

// Fills the quests dialog afresh each time it opens: one row per current quest, made from the
// row template, or the done row when none is left.
class QuestsList : public engine::Component {
public:
    // Builds a row under the list; its labels "Title" and "Progress" and its bar "Fill" (stretched
    // by the share done) are found by name.
    engine::Prefab rowTemplate;
    engine::Weak<engine::GameObject> doneRow;

    void OnEnable() override;
    void Refresh();

private:
    void AddRow(const Quest& quest);
};

} // namespace quorvale
