/*
 * Gives ShareButton::AnnounceReward one place to reach the shop's okay dialog, through a weak
 * reference that may be empty.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/SceneSingleton.h"

namespace quorvale {

class OkayDialogController;

// Holds the shop scene's dialogs.
class ShopDialogsController : public engine::Component, public SceneSingleton<ShopDialogsController> {
public:
    static constexpr const char* OBJECT_NAME = "Dialogs";

    engine::Weak<OkayDialogController> okayDialog;
};

} // namespace quorvale
