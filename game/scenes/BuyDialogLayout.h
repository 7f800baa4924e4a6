#pragma once

namespace engine {
class Transform;
}

namespace quorvale {

class BuyDialogController;

// The buy dialog over the whole of `holder`, switched off until a card opens it.
BuyDialogController& AddBuyDialog(engine::Transform& holder);

} // namespace quorvale
